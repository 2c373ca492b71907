/*
 * Runs the form that records a lesson: it offers the fields, checks what was entered, adds the
 * lesson and starts over. offerForm() is the one place that brings fields or hints, and it does
 * nothing while the page is covered or an interlude is present. OK leads through actOn(), perhaps
 * by way of a date warning, to addLesson(), then for a new topic to the colour choice, and ends in
 * finishAdding(). The entries live in the work record's buffers, not in the page.
 */
#include "newlesson/NewLessonPage.h"

#include <utility>

#include "common/Frames.h"
#include "newlesson/LessonAddedToast.h"
#include "newlesson/NewLessonTutorial.h"
#include "newlesson/Texts.h"
#include "newlesson/TopicPicker.h"
#include "store/DayColours.h"
#include "store/TopicEdits.h"

namespace varuno::newlesson {
namespace {

constexpr ListChooserLook chooserLook{
    .frame = Box::around({540, 1540}, {1000, 600}), .view = {65, 1265, 950, 550}, .roomBelow = 50};
// Lets the OK button be painted as released before the colour picker captures the screen.
constexpr Milliseconds delayAfterOk = 10ms;

}  // namespace

NewLessonPage::NewLessonPage(Group& newLessonGroup, const Context& context, Action onHintsDismissed)
    : View(newLessonGroup, context), onHintsDismissed_(std::move(onHintsDismissed)) {
    shell_.checkStoredDate();
    if (shell_.isUpdating()) return;
    Shape& swipeRectangle = addRectangle(*this, grid_.safeArea(), palette::background);
    shell_.listenForSwipes(swipeRectangle, HomeScreen::NewLesson, nullptr);
    fields_ = add<LessonFields>(
        context, [this] { moreButtonFunction(); }, [this] { addLessonButtonFunction(); });
    chooser_ = add<ListChooser>(context, chooserLook, [this](std::size_t list) { chooseList(list); });
    resetLessonForm();
}

void NewLessonPage::forTimer() {
    isCovered_ = false;
    offerForm();
}

void NewLessonPage::removeFields() {
    isCovered_ = true;
    if (fields_) fields_->removeFields();
}

void NewLessonPage::relabel() {
    if (!fields_) return;
    fields_->relabel();
    chooser_->table().relabel();
}

// Native fields would show through whatever lies over the page, the rollover's overlay included.
void NewLessonPage::offerForm() {
    if (isCovered_ || interlude_ || shell_.isUpdating()) return;
    if (!fields_ || fields_->newLessonFieldsPresent()) return;
    if (!myData_.work.tutoNL.isTrue()) return fields_->createNewLessonFields();
    interlude_ = newLessonTutorial(*this, context_, [this] { dismissHints(); });
}

void NewLessonPage::resetLessonForm() {
    clearLessonForm(myData_.work);
    chooseList(0);
}

void NewLessonPage::chooseList(std::size_t list) {
    selectList(myData_, list);
    chooser_->table().showTick(list);
}

void NewLessonPage::dismissHints() {
    // Must come before offerForm(), which would otherwise find the hints still due and put them up
    // again.
    markLessonHintsSeen(myData_.work);
    offerForm();
    onHintsDismissed_();
    context_.tell(texts::advice, say(texts::listsCanBeChanged));
    shell_.save(File::work);
}

void NewLessonPage::moreButtonFunction() {
    fields_->removeFields();
    // The chosen name goes into the buffer before offerForm() creates the fields, which read their
    // text from it; a picker closed without a choice leaves the earlier entry as it was.
    interlude_ = add<TopicPicker>(context_, [this](const std::optional<std::string>& name) {
        if (name) myData_.work.newTopic = name;
        offerForm();
    });
}

void NewLessonPage::addLessonButtonFunction() {
    stage().dismissKeyboard();
    actOn(checkLessonForm(myData_.work, context_.platform.today()), delayAfterOk);
}

// Turns the outcome of a check into its consequence: nothing, a warning, a question or the
// addition. The delay matters only for an accepted form; the question drops it, as its answer
// starts again with none.
void NewLessonPage::actOn(FormCheck check, Milliseconds closingDelay) {
    switch (check) {
        case FormCheck::EmptyField: return;
        case FormCheck::NoNumberLeft: return context_.warn(texts::noLessonNumberLeft);
        case FormCheck::WrongDate: return context_.warn(texts::wrongDate);
        case FormCheck::OtherMonthAndYear: return confirmDate(texts::otherMonthAndYear);
        case FormCheck::OtherYear: return confirmDate(texts::otherYear);
        case FormCheck::OtherMonth: return confirmDate(texts::otherMonth);
        case FormCheck::NameTaken: return context_.warn(texts::lessonNameTaken);
        case FormCheck::Accepted: return addLesson(closingDelay);
    }
}

void NewLessonPage::confirmDate(const Phrase& warning) {
    // Button 0 is the one labelled goOn. It resumes with checkLessonName() instead of
    // checkLessonForm(), and the outcome goes through actOn() again, where a taken name can still
    // stop the addition.
    const auto confirmDateListener = [this](std::size_t button) {
        if (button == 0) actOn(checkLessonName(myData_.work), 0ms);
    };
    context_.platform.alerts().show(context_.alertOf(texts::warning, warning, {texts::goOn, texts::cancel}),
                                    lifetime(), confirmDateListener);
}

void NewLessonPage::addLesson(Milliseconds closingDelay) {
    fields_->removeFields();
    // The buffers still hold this lesson: a second press of OK must not reach them.
    Group& cover = shell_.aboveTitleBar(*this);
    modalBlocker(cover, grid_);
    interlude_ = cover;

    syncTopicColours(myData_);
    // Qualified because the member function of the same name hides the free one.
    const AddedLesson added = varuno::addLesson(myData_);
    shell_.save(lessonFiles);
    timers().after(closingDelay, lifetime(), [this, added] {
        if (added.isInNewTopic) return colourNewTopic(added.place.topicNumber);
        finishAdding();
    });
}

void NewLessonPage::colourNewTopic(std::size_t topicNumber) {
    shell_.pickColour(PickerButtons::Ok, lifetime(), [this, topicNumber](std::optional<Colour> colour) {
        if (colour) setTopicColour(myData_, topicNumber, fractionsOf(*colour), colour->alpha);
        finishAdding();
        shell_.save(lessonFiles);
    });
}

void NewLessonPage::finishAdding() {
    // The blocker has to go before offerForm(), which returns while an interlude exists, and the
    // form has to be reset before it too, so that the new fields start from cleared buffers.
    interlude_.remove();
    resetLessonForm();
    shell_.refreshAfterChange(PageSet::WorkAndPlanning);
    offerForm();
    // Not in the page, which a refresh that starts a rollover removes.
    lessonAddedToast(context_);
}

}  // namespace varuno::newlesson
