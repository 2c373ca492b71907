/*
 * Collects the Js of a new list in a grid, then asks for a name and creates the list. A number
 * goes from the entry field into the grid, which decides whether to take it; the round OK opens
 * the name pop-up, whose OK creates and saves the list. The entry field comes and goes: it makes
 * way for a cell's editor or the pop-up, and is opened again afterwards.
 */
#include "lists/NewListForm.h"

#include "common/Buttons.h"
#include "common/Frames.h"
#include "lists/NamePopUp.h"
#include "lists/Screens.h"
#include "lists/Texts.h"
#include "store/ListEdits.h"

namespace varuno::lists {
namespace {

constexpr Box gridBox{20, 185, 1040, 705};
constexpr Point gridLabelAt{45, 235};

constexpr Box entryBox{20, 930, 1040, 200};
constexpr Point entryLabelAt{290, 1030};
constexpr Point fieldAt{460, 1025};
constexpr Size fieldSize{300, 110};
constexpr Point underlineAt{460, 1085};
constexpr Point addButtonAt{850, 1030};
constexpr Size addButtonSize{310, 90};

constexpr Point okAt{540, 1280};

}  // namespace

NewListForm::NewListForm(Group& parent, const Context& context) : View(parent, context) {
    addGridBox();
    addEntryBox();
    addRoundOk(*this, context, grid_.at(okAt), palette::blue, [this] { createListFunction(); });
    openEntryField();
}

void NewListForm::addGridBox() {
    addFrame(*this, grid_, grid_.box(gridBox));
    addText(*this, {say(texts::yourJs), grid_.at(gridLabelAt), font(FontSize::size50), palette::yellow,
                    anchor::left});
    // The listeners are given by position: the first takes the entry field away, the second brings
    // it back. Swapped, they would still compile, as both have the same shape.
    entries_ = add<JGrid>(context_,
                          JGrid::Listeners{[this] { addDayField_.remove(); }, [this] { openEntryField(); }});
}

void NewListForm::addEntryBox() {
    addFrame(*this, grid_, grid_.box(entryBox));
    addText(*this, {say(texts::entryLabel), grid_.at(entryLabelAt), font(FontSize::size80), palette::yellow,
                    anchor::right});
    addUnderline(*this, grid_, grid_.at(underlineAt), grid_.x(fieldSize.width));
    addFlatButton(*this, context_, {texts::addAJ, grid_.at(addButtonAt), grid_.size(addButtonSize)},
                  [this] { addButtonFunction(); });
}

void NewListForm::openEntryField() {
    addDayField_ = addTextField(*this, {.at = grid_.at(fieldAt),
                                        .size = grid_.size(fieldSize),
                                        .placeholder = say(texts::entryPlaceholder),
                                        .keyboard = Keyboard::Number});
}

void NewListForm::addButtonFunction() {
    // This test must come before the field is read, because addDayField_ is absent while a cell's
    // editor is open.
    if (entries_->modifyOpened()) return;
    // The field is emptied only if the grid took the number, so a refused one stays there to be
    // corrected.
    if (entries_->append(addDayField_->text())) addDayField_->setText("");
}

void NewListForm::createListFunction() {
    // A list without Js never gets as far as the name pop-up.
    if (entries_->modifyOpened() || entries_->newJs().empty()) return;
    // Text typed but not yet added goes with the field; Cancel in the pop-up opens an empty one,
    // while the grid keeps its Js.
    addDayField_.remove();
    add<NamePopUp>(
        context_, [this](const std::string& typed) { OKButtonFunction(typed); },
        [this] { openEntryField(); });
}

void NewListForm::OKButtonFunction(std::string_view typedName) {
    const NameOutcome outcome = createList(myData_, typedName, entries_->newJs());
    if (outcome == NameOutcome::NameTaken) context_.warn(texts::nameTaken);
    // A taken name has been warned about above; other refusals end here silently. Either way the
    // pop-up stays open, so this method can run several times for one form.
    if (outcome != NameOutcome::Accepted) return;
    shell_.save(File::listOfJs);
    settings2(context_);
    shell_.refreshAfterChange(PageSet::NewLessonOnly);
}

}  // namespace varuno::lists
