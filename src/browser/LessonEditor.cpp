/*
 * Shows the four properties of one lesson and changes them in place. A Modify button opens an
 * inline editor over its box, while a touch on a list of Js applies at once. Each change goes to
 * the store through `place_`, is saved, and is then shown again here and on the other pages.
 * Moving the lesson to another topic changes `place_` itself, so it must be updated before
 * anything is read through it.
 */
#include "browser/LessonEditor.h"

#include <functional>

#include "browser/Screens.h"
#include "browser/Texts.h"
#include "common/Buttons.h"
#include "store/LessonEdits.h"
#include "store/ListEdits.h"
#include "store/TopicEdits.h"

namespace varuno::browser {
namespace {

constexpr ValueBoxLook topicBoxLook{
    .label = texts::topicName, .y = 300, .modifyX = 825, .frenchModifyX = 855};
constexpr ValueBoxLook nameBoxLook{.label = texts::lessonName, .y = 550, .modifyX = 850};
constexpr ValueBoxLook j0BoxLook{.label = texts::j0, .y = 800, .modifyX = 700};
constexpr ListChooserLook listsLook{.frame = Box::around({540, 1272.5}, {1000, 670}),
                                    .view = {65, 942.5, 950, 650},
                                    .nameWidth = 128,
                                    .reachAbove = 67.5,
                                    .bandInHeightUnits = true,
                                    .roomBelow = 150};
constexpr Point finalOkAt{540, 1730};

// Where the two editors of a name differ.
struct EditorLine {
    double y;
    Point okAt;
    double lowerBandTop;
};

// Both editors share the upper band; the lower one starts below the editor's OK. For the topic,
// 297.5 to 600 stays free, with the name at 340 and the OK at 490.
constexpr double upperBandBottom = 297.5;
constexpr EditorLine topicLine{340, {200, 490}, 600};
constexpr EditorLine nameLine{590, {300, 740}, 920};

NameEditorLook editorLookOn(const EditorLine& line) {
    return {.patch = Box::around({540, line.y}, {980, 100}),
            .field = Box::around({540, line.y}, {950, 90}),
            .okAt = line.okAt,
            .bands = {{0, upperBandBottom}, {line.lowerBandTop, Grid::height}}};
}

}  // namespace

LessonEditor::LessonEditor(Group& parent, const Context& context, LessonPlace place)
    : View(parent, context),
      place_(place),
      topicBox_(addValueBox(topicBoxLook, &LessonEditor::modifyTopicButtonFunction)),
      nameBox_(addValueBox(nameBoxLook, &LessonEditor::modifyButtonFunction)),
      j0Box_(addValueBox(j0BoxLook, &LessonEditor::modifyJ0ButtonFunction)),
      lists_(add<ListChooser>(context, listsLook, [this](std::size_t list) { onListTouch(list); })) {
    addRoundOk(*this, context, grid_.at(finalOkAt), palette::yellow,
               [this] { okModifyLessonButtonFunction(); });
    // Comes last, as it fills the three boxes and sets the tick in the list, which must all exist.
    showLesson();
}

ValueBox& LessonEditor::addValueBox(const ValueBoxLook& look, void (LessonEditor::*onModify)()) {
    return add<ValueBox>(context_, look, [this, onModify] {
        // While an editor is open the Modify buttons do nothing, which keeps the two editors from
        // being open together.
        if (!nameEditor_ && !j0Editor_) (this->*onModify)();
    });
}

void LessonEditor::showLesson() {
    topicBox_.show(topic().name);
    nameBox_.show(lesson().name);
    j0Box_.show(lesson().j0Text());
    lists_.table().showTick(listNumberOf(myData_, lesson()));
}

// For changes that have been saved already, by J0Editor or by onListTouch. After J0Editor it also
// runs when the date was refused.
void LessonEditor::showAndRefresh() {
    showLesson();
    shell_.refreshAfterChange(PageSet::WorkAndPlanning);
}

// Opens the editor on `name` and passes what is typed to `onName`, behind the busy overlay. The
// handler must close the editor or open its field again, as submit has taken the field away.
void LessonEditor::openNameEditor(const NameEditorLook& look, std::optional<std::string>& buffer,
                                  std::string_view name, NameHandler onName) {
    nameEditor_ = add<NameEditor>(context_, look, buffer, [this, onName] {
        // Also the way out for an OK without any edit: the buffer is still empty, so the editor
        // closes and nothing is changed or saved.
        if (nameEditor_->typedName().empty()) return closeNameEditor();
        nameEditor_->submit(std::bind_front(onName, this));
    });
    nameEditor_->open(name);
}

void LessonEditor::closeNameEditor() {
    nameEditor_.remove();
    // Brings back the value that the Modify function hid.
    showLesson();
}

void LessonEditor::modifyTopicButtonFunction() {
    topicBox_.hideValue();
    openNameEditor(editorLookOn(topicLine), myData_.work.newTopic2, topic().name,
                   &LessonEditor::moveLessonFunction);
}

void LessonEditor::moveLessonFunction(const std::string& topicName) {
    const auto [outcome, place] = moveLesson(myData_, place_, topicName);
    // Must precede closeNameEditor, which shows the lesson again through `place_`; the old place
    // may by now be another lesson's, or none.
    place_ = place;
    closeNameEditor();
    if (outcome != MoveOutcome::Unchanged) shell_.save(lessonFiles);
    // A new topic has no chosen colour yet, so its refresh waits until colourNewTopic has set one.
    // The move is already saved by then.
    if (outcome != MoveOutcome::MovedToNewTopic) return shell_.refreshAfterChange(PageSet::WorkAndPlanning);
    // value() throws on an empty optional, so a picker with these buttons has to answer with a
    // colour.
    shell_.pickColour(PickerButtons::Ok, lifetime(),
                      [this](std::optional<Colour> colour) { colourNewTopic(colour.value()); });
}

void LessonEditor::colourNewTopic(Colour colour) {
    setTopicColour(myData_, place_.topicNumber, fractionsOf(colour), colour.alpha);
    shell_.save(lessonFiles);
    // `place_` already names the new topic, so the lesson is opened again where it now stands.
    modifyLesson(context_, place_);
    shell_.refreshAfterChange(PageSet::WorkAndPlanning);
}

void LessonEditor::modifyButtonFunction() {
    nameBox_.hideValue();
    openNameEditor(editorLookOn(nameLine), myData_.work.newLesson2, lesson().name,
                   &LessonEditor::renameLessonFunction);
}

void LessonEditor::renameLessonFunction(const std::string& name) {
    const NameOutcome outcome = renameLesson(myData_, place_, name);
    if (outcome == NameOutcome::NameTaken) {
        // The editor stays, with a new field showing the old name and an emptied buffer, so that
        // another name can be tried. Nothing is saved.
        nameEditor_->open(lesson().name);
        return context_.warn(texts::lessonNameTaken);
    }
    closeNameEditor();
    // Outcomes other than Accepted have changed nothing to save; the editor just closes.
    if (outcome != NameOutcome::Accepted) return;
    shell_.save(lessonFiles);
    shell_.refreshAfterChange(PageSet::WorkAndPlanning);
}

void LessonEditor::modifyJ0ButtonFunction() {
    // J0Editor saves and removes itself, so only the display is left to do here.
    j0Editor_ = add<J0Editor>(context_, place_, [this] { showAndRefresh(); });
}

void LessonEditor::onListTouch(std::size_t listNumber) {
    shell_.behindBusyOverlay(lifetime(), [this, listNumber] {
        changeList(myData_, place_, listNumber);
        shell_.save(lessonFiles);
        showAndRefresh();
    });
}

void LessonEditor::okModifyLessonButtonFunction() {
    shell_.save(File::work);
    // After a move this is the new topic's list, not the one the user came from.
    allTheLessonsToModify(context_, place_.topicNumber);
}

}  // namespace varuno::browser
