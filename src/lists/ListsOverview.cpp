/*
 * Builds a scrollable table of the lists and sets a Modify and a Delete button beside each row.
 * Modify opens the editor for that row's list number. Delete takes up to three steps: a refusal if
 * no list may go, a confirmation, then the deletion itself, which can still fail because lessons
 * use the list. The buttons keep the list numbers they were built with, so a successful deletion
 * saves and then builds the overview anew.
 */
#include "lists/ListsOverview.h"

#include <string>

#include "common/Buttons.h"
#include "common/ListTable.h"
#include "lists/Screens.h"
#include "lists/Texts.h"
#include "platform/ScrollView.h"
#include "store/ListEdits.h"

namespace varuno::lists {
namespace {

constexpr Point tableTopLeft{250, 325};
constexpr Size scrollMargin{50, 50};
constexpr double buttonsX = 115;
// Of each button from the middle of its row.
constexpr double buttonOffset = 35;
// The two buttons of a row stand 70 apart (35 either way), so a height of 60 leaves a gap of 10
// between them.
constexpr Size buttonSize{180, 60};
constexpr double buttonOutline = 10;

std::string joined(const std::vector<std::string>& names) {
    std::string text;
    // Comparing addresses, not texts, finds the first name even if two names are equal. "A" and
    // "B" give "A, B"; no names give an empty text.
    for (const std::string& name : names) text.append(&name == &names.front() ? "" : ", ").append(name);
    return text;
}

}  // namespace

ListsOverview::ListsOverview(Group& parent, const Context& context) : View(parent, context) {
    Group& content = addScrollView(*this, {grid_.safeArea(), Scrolls::BothWays, palette::background,
                                           grid_.size(scrollMargin)})
                         .content();
    const auto& table = content.add<ListTable>(
        context, myData_.listOfJs,
        ListTableLook{.topLeft = grid_.at(tableTopLeft), .nameColour = palette::listGreen});
    // The row heights come from the table itself, so the buttons stay level with the rows if its
    // layout changes.
    for (std::size_t listNumber = 0; listNumber < myData_.listOfJs.size(); ++listNumber)
        addRowButtons(content, listNumber, table.rowY(listNumber));
}

void ListsOverview::addRowButtons(Group& content, std::size_t listNumber, double rowY) {
    const auto lookOf = [&](const Phrase& label, double offset) {
        return FlatButtonLook{.label = label,
                              .at = {grid_.x(buttonsX), rowY + grid_.y(offset)},
                              .size = grid_.size(buttonSize),
                              .outline = buttonOutline};
    };
    addFlatButton(content, context_, lookOf(texts::modify, -buttonOffset),
                  [this, listNumber] { modifyJsInSettings(context_, listNumber); });
    addFlatButton(content, context_, lookOf(texts::remove, buttonOffset),
                  [this, listNumber] { deleteListFunction(listNumber); });
}

void ListsOverview::deleteListFunction(std::size_t listNumber) {
    if (!canDeleteAList(myData_)) return context_.warn(texts::onlyList);
    // The listener holds `this`, so the view's lifetime() is handed over with it.
    context_.confirm(texts::reallyDelete, lifetime(), [this, listNumber] { deleteListListener(listNumber); });
}

void ListsOverview::deleteListListener(std::size_t listNumber) {
    // A false result is read as "in use by a lesson"; nothing is then saved or rebuilt.
    if (!deleteList(myData_, listNumber)) return refuseListInUse(listNumber);
    shell_.save(File::listOfJs);
    settings2(context_);
    shell_.refreshAfterChange(PageSet::NewLessonOnly);
}

void ListsOverview::refuseListInUse(std::size_t listNumber) const {
    const std::string names = joined(lessonsUsingList(myData_, listNumber));
    // English shows the phrase and the names as two separate arguments. Otherwise the phrase is
    // joined to the names and texts::warning takes its place in front.
    if (myData_.work.language() == Language::English) return context_.tell(texts::listInUse, names);
    context_.tell(texts::warning, std::string(say(texts::listInUse)) + names);
}

}  // namespace varuno::lists
