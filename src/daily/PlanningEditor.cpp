/*
 * Lists a day's lessons by topic and lets each be given, change or lose a time slot. The
 * constructor draws the topics and hands one row per entry to controls_, which draws a clock or a
 * slot button according to what slotOf finds at that moment; changes to the data are therefore
 * followed by drawAgain. Editing runs from enterTimeFunction through bringIntoView and
 * openTimeFields to okTimeButtonFunction. Throughout, editing_ is set and bars a second start,
 * while underTheFields_ keeps the edited row's own control from being drawn.
 */
#include "daily/PlanningEditor.h"

#include <algorithm>
#include <cmath>

#include "common/Buttons.h"
#include "common/Frames.h"
#include "common/TopicBoxes.h"
#include "daily/PlanningMode.h"
#include "daily/ShownEntries.h"
#include "daily/Texts.h"
#include "store/DayEntries.h"

namespace varuno::daily {
namespace {

constexpr TopicBoxesLook topicsLook{.titleFont = FontSize::size65,
                                    .titleWidth = 1000,
                                    .titleRise = 25,
                                    .firstRowDrop = 110,
                                    .rowStep = 125,
                                    .boxPadding = 0,
                                    .nameX = 50,
                                    .nameFont = FontSize::size50,
                                    .nameWidth = 600};
constexpr double surfaceTop = 80;
constexpr double highestBottomMark = 1600;
constexpr double roomBelowTheMark = 240;

constexpr double clockX = 800;
constexpr double slotX = 830;
constexpr Size slotSize{350, 75};
constexpr double slotCornerRadius = 12;

// A row is edited on this line at the lowest, clear of the keyboard.
constexpr double editingLine = 960;
constexpr double fieldsRise = 10;
constexpr double pairDrop = 100;
constexpr Milliseconds scrollTime = 400ms;
constexpr Milliseconds openingDelay = 410ms;

// Hours 09 and 10 with minutes 00 and 45 give "09h00 - 10h45".
std::string timeText(const TimeSlot& slot) {
    return slot.hour.text() + "h" + slot.minute.text() + " - " + slot.hour1.text() + "h" +
           slot.minute1.text();
}

const Phrase& messageOf(SlotRefusal refusal) {
    switch (refusal) {
        case SlotRefusal::HourAbove23: return texts::hourAbove23;
        case SlotRefusal::EndsAfterMidnight: return texts::endsAfterMidnight;
        case SlotRefusal::MinuteAbove59: return texts::minuteAbove59;
        // Leaves the switch for the return below it, so that the function ends in a return
        // whatever the value.
        case SlotRefusal::EndsBeforeStart: break;
    }
    return texts::endsBeforeStart;
}

}  // namespace

// scrollView_ has to be initialised before controls_, which is created inside its content; the
// order of the members in the class sees to that.
PlanningEditor::PlanningEditor(Group& page, const Context& context, Day day)
    : View(page, context),
      day_(day),
      scrollView_(add<PageList>(context, planningListHeight)),
      controls_(scrollView_.content().add<LazyRows>()) {
    const std::vector<Row> rows = drawTopics();
    notePlaces(rows);
    hasRows_ = !rows.empty();
    scrollView_.writeEmptyText(day);
    // With the last row at 900 the mark stays at 1600 and the surface ends at 1840; with it at
    // 2000 the surface ends at 2240, so there is always room below the last row.
    const double bottomMark = hasRows_ ? std::max(rows.back().y, highestBottomMark) : Grid::height;
    scrollView_.laySwipeSurface(day == Day::Today ? HomeScreen::TodayCreate : HomeScreen::TomorrowCreate,
                                surfaceTop, bottomMark + roomBelowTheMark);
}

std::vector<PlanningEditor::Row> PlanningEditor::drawTopics() {
    TopicBoxesLook look = topicsLook;
    look.day = day_;
    std::vector<Row> rows;
    drawTopicBoxes(scrollView_.content(), context_, topicsShownOn(day_, myData_), look,
                   [&](const DayLessonRecord& entry, double y) {
                       rows.push_back({entry.number, y});
                   });
    // Each row is captured by value, because the vector is gone once the constructor ends while
    // the rows may be drawn later.
    for (const Row row : rows)
        controls_.addRow(grid_.y(row.y), [this, row](Group& in) { drawControl(in, row); });
    // controls_ was created before the topic boxes, so it has to be raised above them.
    controls_.toFront();
    return rows;
}

// Stores each row's height in its entry. The rows carry no link to the entries here: both are
// walked in step, so drawTopicBoxes must have reported the shown entries in the order of
// forEachEntry.
void PlanningEditor::notePlaces(const std::vector<Row>& rows) {
    auto row = rows.begin();
    forEachEntry(myData_.workFor(day_), [&](DayLessonRecord& entry) {
        // An entry that is not shown has no row, so it must not move the iterator on; otherwise
        // all later entries would get a neighbour's place.
        if (isShownOn(day_, entry)) entry.todayPlanningY = (row++)->y;
    });
}

void PlanningEditor::drawControl(Group& parent, Row row) {
    // While no fields are open the optional is empty and equals no number, so every row gets its
    // control.
    if (row.numero == underTheFields_) return;
    if (const auto slot = slotOf(row)) return drawSlotButton(parent, row, *slot);
    addImageButton(parent,
                   {"Enter a date button.png",
                    "Enter a date button pressed.png",
                    grid_.at(clockX, row.y),
                    {0, grid_.y(slotSize.height)}},
                   [this, row] { enterTimeFunction(row); });
}

void PlanningEditor::drawSlotButton(Group& parent, Row row, const TimeSlot& slot) {
    addShapeButton(
        parent,
        {.shape =
             {grid_.at(slotX, row.y), grid_.size(slotSize), palette::blue, {}, grid_.y(slotCornerRadius)},
         .pressedFill = palette::pressed(palette::blue),
         .label = timeText(slot),
         .fontSize = font(FontSize::size50),
         .labelColour = palette::red},
        [this, row] { greenTimeFunction(row); });
}

// The blocker lies there from the press on, so the page cannot be left while its list scrolls.
void PlanningEditor::enterTimeFunction(Row row) {
    if (!canOpenClocks()) return;
    editing_ = shell_.aboveTitleBar(*this);
    modalBlocker(*editing_, grid_.safeArea());
    if (bringIntoView(row)) return openTimeFields(row);
    // Waits 410 ms, 10 more than the scroll takes, since the fields are placed where the row will
    // lie once the list is at rest. The timer is bound to the lifetime of editing_, which it uses.
    timers().after(openingDelay, editing_->lifetime(), [this, row] { openTimeFields(row); });
}

// False while the list is still on its way.
bool PlanningEditor::bringIntoView(Row row) {
    // A row at 1200 needs a scroll of 1200 - 960 = 240 to reach the editing line. One at 700 would
    // give -260, which is raised to 0, the top of the list.
    const Point target{0, grid_.y(std::max(0.0, row.y - editingLine))};
    // Rounding makes a difference of less than half a pixel count as arrived, so no time is spent
    // on a scroll that nobody would see.
    if (row.y > editingLine && std::round(target.y - scrollView_.scrollPosition().y) != 0) {
        scrollView_.scrollTo(target, {scrollTime});
        return false;
    }
    // Rows at or above the editing line come here even if the list was scrolled: it goes to the
    // top without the timed scroll, where row.y is also the row's height on the page.
    scrollView_.scrollTo(target);
    return true;
}

void PlanningEditor::openTimeFields(Row row) {
    // Must be set before the redraw, which then leaves this row empty for the fields.
    underTheFields_ = row.numero;
    controls_.drawAgain();
    // A row at 1200 has been scrolled to 960, so its fields open at 950; one at 700 has not moved
    // and gets them at 690.
    editing_->add<TimeFields>(context_, TimeFieldsLook{std::min(row.y, editingLine) - fieldsRise, day_},
                              slotOf(row),
                              [this, row](const TimeSlot& typed) { okTimeButtonFunction(row, typed); });
}

void PlanningEditor::okTimeButtonFunction(Row row, const TimeSlot& typed) {
    stage().dismissKeyboard();
    const std::vector<SlotRefusal> refusals = checkTimeSlot(typed);
    for (const SlotRefusal refusal : refusals) context_.warn(messageOf(refusal));
    // A new slot can be put right; a changed one falls back to what it was.
    if (!refusals.empty() && !slotOf(row)) return;

    // setTimeSlot stands first so that it runs whether or not the tip is still to come.
    const bool isTipDue =
        setTimeSlot(myData_, day_, row.numero, typed) && myData_.work.firstTimeCreate2.isTrue();
    // Clears the flag before the save below, which adds the work file only when the flag has
    // changed.
    if (isTipDue) showTip();
    shell_.save(isTipDue ? Files{fileOf(day_), File::work} : Files(fileOf(day_)));
    // `typed` refers to a member of the fields inside editing_, so it must not be read after this.
    editing_.remove();
    // Has to come before the redraw, or the row would stay without a control.
    underTheFields_.reset();
    controls_.drawAgain();
}

void PlanningEditor::showTip() {
    myData_.work.firstTimeCreate2 = false;
    context_.platform.alerts().show(
        context_.alertOf(texts::advice, texts::howToChangeATime, {texts::okToTheTip}));
}

void PlanningEditor::greenTimeFunction(Row row) {
    if (!canOpenClocks()) return;
    // The pair is placed once, from the scroll position of this moment, so a list that glided on
    // would leave it beside the wrong row.
    scrollView_.stopGliding();
    Group& offer = shell_.aboveTitleBar(*this);
    modalBlocker(offer, grid_).onTouch([&offer](const Touch&) {
        offer.remove();
        return true;
    });
    // Wraps either choice so that the offer is gone before the choice runs; Modify then puts its
    // own layer above the title bar.
    const auto closeAnd = [this, &offer, row](void (PlanningEditor::*choice)(Row)) {
        return [this, &offer, row, choice] {
            offer.remove();
            (this->*choice)(row);
        };
    };
    // From the list's content to the page: for a row at 1200 in a list scrolled by 240 units, the
    // seam lies at 1200 - 10 + 100 - 240 = 1050.
    const Point seam = grid_.at(slotX, row.y - fieldsRise + pairDrop) - scrollView_.scrollPosition();
    addModifyDeletePair(offer, context_, seam, {}, closeAnd(&PlanningEditor::enterTimeFunction),
                        closeAnd(&PlanningEditor::deleteButtonFunction));
}

void PlanningEditor::deleteButtonFunction(Row row) {
    deleteTimeSlot(myData_, day_, row.numero);
    shell_.save(fileOf(day_));
    controls_.drawAgain();
}

// Looks the entry up afresh on each call, so a row holds only its number and never an outdated
// slot. A number without an entry gives nothing too.
std::optional<TimeSlot> PlanningEditor::slotOf(Row row) const {
    const DayLessonRecord* entry = myData_.workFor(day_).findEntry(row.numero);
    return entry && entry->hasSlot() ? std::optional(entry->slot) : std::nullopt;
}

}  // namespace varuno::daily
