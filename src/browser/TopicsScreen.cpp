/*
 * Shows the topics as rows that are drawn when needed from the store, the picked colours and the
 * topic being edited. Whatever changes one of these must therefore have the rows drawn again. A
 * rename locks the list, blanks the row's name and lays an editor over it; OK submits the name,
 * removes the editor and unlocks the list. A new colour comes back from the shell's picker and
 * goes to both the store and the picked colours.
 */
#include "browser/TopicsScreen.h"

#include "browser/ScreenList.h"
#include "browser/Screens.h"
#include "browser/TopicRow.h"
#include "platform/Shape.h"
#include "store/TopicEdits.h"

namespace varuno::browser {
namespace {

constexpr double firstNameLine = 250;
constexpr double rowStep = 270;
constexpr NameEditorLook::Band overTheTitleBar{0, 160};
constexpr double middleOfTheScreen = Grid::height / 2;
constexpr Milliseconds scrollDuration = 500ms;

// Topic 2 has its name at 250 + 2 * 270 = 790. The frames are 200 high, so 70 units stay free
// between two of them.
double nameLineOf(std::size_t topicNumber) {
    return firstNameLine + rowStep * static_cast<double>(topicNumber);
}

// The patch has the same centre as the row's frame but is smaller, 950 by 185 against 1000 by 200,
// so it stays inside the frame.
NameEditorLook editorLookOf(std::size_t topicNumber) {
    const double nameLine = nameLineOf(topicNumber);
    return {.patch = Box::around({540, nameLine + 50}, {950, 185}),
            .field = Box::around({540, nameLine + 10}, {950, 80}),
            .okAt = {900, nameLine + 210},
            .bands = {overTheTitleBar}};
}

}  // namespace

TopicsScreen::TopicsScreen(Group& parent, const Context& context)
    : View(parent, context), list_(addScreenList(*this, grid_)), rows_(list_.content().add<LazyRows>()) {
    // Declared outside the loop because the last row's frame is needed after it. The rows
    // themselves are drawn later, so they cannot give the list its length.
    Box frame;
    for (std::size_t topicNumber = 0; topicNumber < myData_.work.topic.size(); ++topicNumber) {
        frame = grid_.box(topicRowFrame.movedBy({0, nameLineOf(topicNumber)}));
        rows_.addRow(frame.centre().y, [this, topicNumber](Group& row) { drawRow(row, topicNumber); });
    }
    // Unseen; the list scrolls as far as this.
    addRectangle(list_.content(), frame);
}

void TopicsScreen::drawRow(Group& parent, std::size_t topicNumber) {
    const TopicRecord& topic = myData_.work.topic[topicNumber];
    // A colour picked on this screen goes before the stored one.
    const auto picked = pickedColours_.find(topicNumber);
    drawTopicRow(
        parent, context_, nameLineOf(topicNumber),
        // A long name would show on both sides of its editor.
        {.name = topicNumber == editedTopic_ ? std::string_view() : topic.name,
         .colour = picked == pickedColours_.end() ? colourOf(topic.colour) : picked->second,
         .onChangeColour = unlessEditing(&TopicsScreen::changeColorButtonFunction, topicNumber),
         .onViewLessons = unlessEditing(&TopicsScreen::viewOrModifyAllLessonsButtonFunction, topicNumber),
         .onChangeName = unlessEditing(&TopicsScreen::changeNameButtonFunction, topicNumber)});
}

// The test runs when the button is released, not when the row is drawn, so it also holds for rows
// drawn before the editor opened.
Action TopicsScreen::unlessEditing(RowHandler handler, std::size_t topicNumber) {
    return [this, handler, topicNumber] {
        if (!nameEditor_) (this->*handler)(topicNumber);
    };
}

void TopicsScreen::changeColorButtonFunction(std::size_t topicNumber) {
    shell_.pickColour(PickerButtons::OkAndCancel, lifetime(),
                      [this, topicNumber](std::optional<Colour> colour) { recolour(topicNumber, colour); });
}

// Without a colour, the store and the rows stay as they are.
void TopicsScreen::recolour(std::size_t topicNumber, std::optional<Colour> colour) {
    if (colour) {
        setTopicColour(myData_, topicNumber, fractionsOf(*colour), colour->alpha);
        // Must come before the redraw, as drawRow looks here first.
        pickedColours_[topicNumber] = *colour;
        rows_.drawAgain();
    }
    shell_.save(lessonFiles);
    shell_.refreshAfterChange(PageSet::WorkAndPlanning);
}

void TopicsScreen::viewOrModifyAllLessonsButtonFunction(std::size_t topicNumber) {
    allTheLessonsToModify(context_, topicNumber);
}

// Blanks the name and locks the list before the editor is added over the row. The editor works on
// newLesson2 and starts with the topic's present name.
void TopicsScreen::changeNameButtonFunction(std::size_t topicNumber) {
    setEditedTopic(topicNumber);
    bringEditorIntoView(topicNumber);
    nameEditor_ =
        list_.content().add<NameEditor>(context_, editorLookOf(topicNumber), myData_.work.newLesson2,
                                        [this, topicNumber] { Ok2ButtonFunction(topicNumber); });
    nameEditor_->open(myData_.work.topic[topicNumber].name);
}

// Keeps the edited topic, the lock and the drawn rows in step: a number blanks that row's name and
// locks the list, nullopt undoes both.
void TopicsScreen::setEditedTopic(std::optional<std::size_t> topicNumber) {
    editedTopic_ = topicNumber;
    list_.setLocked(topicNumber.has_value());
    rows_.drawAgain();
}

// The list is locked meanwhile, so the user cannot do it. A row so high that its native field would lie
// over the title bar first jumps clear of it.
void TopicsScreen::bringEditorIntoView(std::size_t topicNumber) {
    // How far the row's button line lies below the middle of the screen when the list is at its
    // top.
    const double beyondTheMiddle = nameLineOf(topicNumber) + topicRowButtonLine - middleOfTheScreen;
    // The scroll position at which the field's top just touches the bottom of the title bar. For
    // topic 2 the field begins at 790 + 10 - 40 = 760, so this is 760 - 160 = 600; a list scrolled
    // further jumps back to 600.
    const double clearance = editorLookOf(topicNumber).field.top - overTheTitleBar.bottom;
    if (list_.scrollPosition().y > grid_.y(clearance)) list_.scrollTo(grid_.at(0, clearance));
    // Glides until the button line is at the middle. Rows that are above the middle with the list
    // at its top need no such move.
    if (beyondTheMiddle > 0) list_.scrollTo(grid_.at(0, beyondTheMiddle), {scrollDuration});
}

void TopicsScreen::Ok2ButtonFunction(std::size_t topicNumber) {
    nameEditor_->submit([this, topicNumber](const std::string& name) {
        nameEditor_.remove();
        rename(topicNumber, name);
        myData_.work.newLesson2.reset();
        shell_.refreshAfterChange(PageSet::WorkAndPlanning);
    });
}

// An unchanged name is not saved, but the row still gets its name back and the list is unlocked.
// After a merge the whole screen is opened anew, because the rows were laid out in the constructor
// for the topics of that time.
void TopicsScreen::rename(std::size_t topicNumber, const std::string& name) {
    const RenameOutcome outcome = renameTopic(myData_, topicNumber, name);
    if (outcome != RenameOutcome::Unchanged) shell_.save(lessonFiles);
    if (outcome == RenameOutcome::Merged) return allTheLessons(context_);
    setEditedTopic(std::nullopt);
}

}  // namespace varuno::browser
