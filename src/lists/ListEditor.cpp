/*
 * Runs the screen where one stored list is renamed and its Js are deleted, modified or inserted.
 * The strip reports the chosen J and the edit, and a pop-up or a field over the cell then takes
 * the text. The store functions give an outcome that decides between saving with a refresh, a
 * warning, and a plain close. Meanwhile canOpen_ tells whether the bottom OK may leave for the
 * settings.
 */
#include "lists/ListEditor.h"

#include "common/Buttons.h"
#include "common/Fitting.h"
#include "common/Frames.h"
#include "lists/Refusals.h"
#include "lists/RenamePopUp.h"
#include "lists/Screens.h"
#include "platform/Stage.h"
#include "store/ListEdits.h"

namespace varuno::lists {
namespace {

constexpr Point headingAt{540, 250};
constexpr Point nameAt{540, 375};
constexpr FitBox nameBox{.width = 1050, .cutBelow = 50};
constexpr Point modifyInEnglishAt{825, 250};
constexpr Point modifyInFrenchAt{900, 250};
constexpr Size modifySize{200, 75};
constexpr double modifyOutline = 10;
constexpr Point bottomOkAt{540, 1800};

// While a value is typed, its J stands in the middle of the screen.
constexpr Box coverOfNameAndTable{0, 0, Grid::width, 825};
constexpr Point modifyOkAt{540, 900};
constexpr Point insertionOkAt{840, 850};

// The index of the answer in the list that showHint passes, counted from 0.
constexpr std::size_t doNotShowAgainButton = 1;

}  // namespace

ListEditor::ListEditor(Group& parent, const Context& context, std::size_t listNumber)
    : View(parent, context),
      listNumber_(listNumber),
      strip_(add<JStrip>(context, list(),
                         JStrip::Listeners{[this](std::size_t d) { deleteButtonFunction(d); },
                                           [this](std::size_t d, JEdit edit) { openValueField(d, edit); }})) {
    // A name left over from an earlier rename would otherwise be taken as typed when the pop-up's
    // OK is pressed.
    myData_.work.newTopic2.reset();
    addHeading();
    addRoundOk(*this, context, grid_.at(bottomOkAt), palette::yellow, [this] {
        // Checked at the press, so the same button goes dead and comes back as canOpen_ changes.
        if (canOpen_) settings2(context_);
    });
    if (myData_.work.showInModifyJ.isTrue()) showHint();
}

void ListEditor::addHeading() {
    const int size = font(FontSize::size60);
    addText(*this, {say(texts::listNameHeading), grid_.at(headingAt), size, palette::listBrown});
    fitText(addText(*this, {list().name, grid_.at(nameAt), size, palette::listBrown}), grid_, nameBox);
    const bool isFrench = myData_.work.language() == Language::French;
    addFlatButton(*this, context_,
                  {.label = texts::modify,
                   .at = grid_.at(isFrench ? modifyInFrenchAt : modifyInEnglishAt),
                   .size = grid_.size(modifySize),
                   .outline = modifyOutline},
                  [this] { modifyListButtonFunction(); });
}

void ListEditor::showHint() {
    context_.platform.alerts().show(
        context_.alertOf(texts::warning, texts::editorHint, {texts::closeHint, texts::doNotShowAgain}),
        lifetime(), [this](std::size_t button) { modifyJsHintListener(button); });
}

void ListEditor::modifyJsHintListener(std::size_t button) {
    // Another answer leaves the flag set, and the hint shows again next time.
    if (button != doNotShowAgainButton) return;
    myData_.work.showInModifyJ = false;
    shell_.save(File::work);
}

// Pairs with closeRenamePopUp, which undoes these steps. The strip is locked so that no J can be
// selected under the pop-up.
void ListEditor::modifyListButtonFunction() {
    canOpen_ = false;
    strip_.lock();
    renamePopUp_ = add<RenamePopUp>(context_, list().name, [this] { OkButtonListNameFunction(); });
}

void ListEditor::OkButtonListNameFunction() {
    stage().dismissKeyboard();
    // Without a typed name this stays empty and renameList gets "". A typed one is trimmed in
    // place, so the stored text changes too.
    std::optional<std::string>& name = myData_.work.newTopic2;
    if (name) name = trimmedName(*name);
    switch (renameList(myData_, listNumber_, name.value_or(""))) {
        case NameOutcome::Accepted: return finishChange(listRenameFiles);
        // Leaves the pop-up open and the strip locked, so the user can type another name.
        case NameOutcome::NameTaken: return context_.warn(texts::nameTaken);
        case NameOutcome::Empty:
        case NameOutcome::Unchanged: return closeRenamePopUp();
    }
}

void ListEditor::closeRenamePopUp() {
    renamePopUp_.remove();
    strip_.unlock();
    canOpen_ = true;
}

void ListEditor::deleteButtonFunction(std::size_t d) {
    // Checked before the overlay is raised, so a refusal brings just the warning.
    if (!canDeleteJ(list())) return context_.warn(texts::onlyJ);
    shell_.behindBusyOverlay(lifetime(), [this, d] {
        deleteJ(myData_, listNumber_, d);
        finishChange(jEditFiles);
    });
}

// Opens the field for a new or changed value. The strip isn't unlocked afterwards, as both ways
// out of applyValue end in modifyJsInSettings for this list.
void ListEditor::openValueField(std::size_t d, JEdit edit) {
    // The bottom OK keeps working during an insertion after the J, and is dead during the other
    // two edits.
    canOpen_ = edit == JEdit::AddAfter;
    strip_.lock();
    // Added before the field, so that the field and its OK lie in front of it.
    modalBlocker(*this, grid_.box(coverOfNameAndTable));
    // A drag may have taken the J to an edge, where its field or its OK would be locked out of reach.
    const Point cellCentre = strip_.centreOn(d);
    valueField_ = add<JField>(context_, valueFieldLook(cellCentre, d, edit), [this, d, edit] {
        // The field is closed here but not removed, because applyValue still reads its typed text
        // behind the overlay.
        valueField_->closeField();
        shell_.behindBusyOverlay(lifetime(), [this, d, edit] { applyValue(d, edit); });
    });
}

// Modifying starts from the present value, so d must be a valid position: at() throws otherwise.
// An insertion starts empty with a placeholder, and d is then the neighbour whose cell the field
// covers.
JFieldLook ListEditor::valueFieldLook(Point cellCentre, std::size_t d, JEdit edit) const {
    if (edit == JEdit::Modify)
        return {cellCentre, palette::background, grid_.at(modifyOkAt), palette::blue,
                list().days.at(d).text()};
    return {.cellCentre = cellCentre,
            .cellColour = palette::background,
            .okAt = grid_.at(insertionOkAt),
            .okColour = edit == JEdit::AddAfter ? palette::yellow : palette::blue,
            .placeholder = say(texts::insertionPlaceholder)};
}

// A refused value isn't asked for again in the same field: after any warning the editor is opened
// afresh with the list as it stands.
void ListEditor::applyValue(std::size_t d, JEdit edit) {
    const JOutcome outcome = editJ(myData_, listNumber_, d, edit, valueField_->typed());
    if (outcome == JOutcome::Accepted) return finishChange(jEditFiles);
    warnIfRefused(context_, outcome, texts::editorRefusals);
    finishWithoutChange();
}

// Saves first, so the change is stored before the screens are built again.
void ListEditor::finishChange(Files files) {
    shell_.save(files);
    modifyJsInSettings(context_, listNumber_);
    shell_.refreshAfterChange(PageSet::AllThreePages);
}

// Checks the stored date where finishChange refreshes the three pages.
void ListEditor::finishWithoutChange() {
    shell_.save(File::listOfJs);
    modifyJsInSettings(context_, listNumber_);
    shell_.checkStoredDate();
}

}  // namespace varuno::lists
