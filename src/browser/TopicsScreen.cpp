#include "browser/TopicsScreen.h"

#include "browser/ScreenList.h"
#include "browser/Screens.h"
#include "store/TopicEdits.h"

namespace varuno::browser {
namespace {

constexpr double firstNameLine = 250;
constexpr double rowStep = 270;
constexpr NameEditorLook::Band overTheTitleBar{0, 160};
constexpr double middleOfTheScreen = Grid::height / 2;
constexpr Milliseconds scrollDuration = 500ms;

double nameLineOf(std::size_t topicNumber) {
    return firstNameLine + rowStep * static_cast<double>(topicNumber);
}

NameEditorLook editorLookOf(std::size_t topicNumber) {
    const double nameLine = nameLineOf(topicNumber);
    return {.patch = Box::around({540, nameLine + 50}, {950, 185}),
            .field = Box::around({540, nameLine + 10}, {950, 80}),
            .okAt = {900, nameLine + 210},
            .bands = {overTheTitleBar}};
}

}  // namespace

TopicsScreen::TopicsScreen(Group& parent, const Context& context)
    : View(parent, context), list_(addScreenList(*this, grid_)) {
    for (std::size_t topicNumber = 0; topicNumber < myData_.work.topic.size(); ++topicNumber)
        addRow(topicNumber);
}

void TopicsScreen::addRow(std::size_t topicNumber) {
    auto& row = list_.content().add<TopicRow>(
        context_, myData_.work.topic[topicNumber],
        TopicRow::Listeners{unlessEditing(&TopicsScreen::changeColorButtonFunction, topicNumber),
                            unlessEditing(&TopicsScreen::viewOrModifyAllLessonsButtonFunction, topicNumber),
                            unlessEditing(&TopicsScreen::changeNameButtonFunction, topicNumber)});
    row.setY(grid_.y(nameLineOf(topicNumber)));
    rows_.emplace_back(row);
}

Action TopicsScreen::unlessEditing(RowHandler handler, std::size_t topicNumber) {
    return [this, handler, topicNumber] {
        if (!nameEditor_) (this->*handler)(topicNumber);
    };
}

void TopicsScreen::changeColorButtonFunction(std::size_t topicNumber) {
    shell_.pickColour(PickerButtons::OkAndCancel, lifetime(),
                      [this, topicNumber](std::optional<Colour> colour) {
                          if (colour) {
                              setTopicColour(myData_, topicNumber, fractionsOf(*colour), colour->alpha);
                              rows_[topicNumber]->setColour(*colour);
                          }
                          shell_.save(lessonFiles);
                          shell_.refreshAfterChange(PageSet::WorkAndPlanning);
                      });
}

void TopicsScreen::viewOrModifyAllLessonsButtonFunction(std::size_t topicNumber) {
    allTheLessonsToModify(context_, topicNumber);
}

void TopicsScreen::changeNameButtonFunction(std::size_t topicNumber) {
    list_.setLocked(true);
    bringEditorIntoView(topicNumber);
    nameEditor_ =
        list_.content().add<NameEditor>(context_, editorLookOf(topicNumber), myData_.work.newLesson2,
                                        [this, topicNumber] { Ok2ButtonFunction(topicNumber); });
    nameEditor_->open(myData_.work.topic[topicNumber].name);
}

// The list is locked meanwhile, so the user cannot do it. A first row stays where it is, unless it has been
// scrolled so far up that its native field would lie over the title bar.
void TopicsScreen::bringEditorIntoView(std::size_t topicNumber) {
    const double beyondTheMiddle = nameLineOf(topicNumber) + TopicRow::buttonLine - middleOfTheScreen;
    const double clearance = editorLookOf(topicNumber).field.top - overTheTitleBar.bottom;
    if (beyondTheMiddle > 0) return list_.scrollTo(grid_.at(0, beyondTheMiddle), {scrollDuration});
    if (list_.scrollPosition().y > grid_.y(clearance))
        list_.scrollTo(grid_.at(0, clearance), {scrollDuration});
}

void TopicsScreen::Ok2ButtonFunction(std::size_t topicNumber) {
    nameEditor_->submit([this, topicNumber](const std::string& name) {
        nameEditor_.remove();
        list_.setLocked(false);
        rename(topicNumber, name);
        myData_.work.newLesson2.reset();
        shell_.refreshAfterChange(PageSet::WorkAndPlanning);
    });
}

void TopicsScreen::rename(std::size_t topicNumber, const std::string& name) {
    const RenameOutcome outcome = renameTopic(myData_, topicNumber, name);
    if (outcome == RenameOutcome::Unchanged) return;
    shell_.save(lessonFiles);
    if (outcome == RenameOutcome::Merged) return allTheLessons(context_);
    rows_[topicNumber]->setName(name);
}

}  // namespace varuno::browser
