/*
 * Fills a ruled table from the lists: the header row first, then one row for each list, so list n
 * stands in row n + 1. The tick and the two headings that depend on the language are kept as
 * handles, so that they can be replaced without rebuilding the table.
 */
#include "common/ListTable.h"

#include <algorithm>

#include "common/Texts.h"
#include "platform/Image.h"

namespace varuno {
namespace {

constexpr double tickSide = 125;
constexpr double tickHeadingWidth = 125;

std::size_t numOfColums(std::span<const ListOfJsRecord> lists) {
    std::size_t most = 0;
    for (const ListOfJsRecord& list : lists) most = std::max(most, list.days.size());
    return most;
}

}  // namespace

// With the tick column, lists of 3 and 5 Js give 5 + 3 = 8 columns and 2 + 1 = 3 rows. nameColumn_
// must stay declared before listnameText_, whose initializer uses it.
ListTable::ListTable(Group& parent, const Context& context, std::span<const ListOfJsRecord> lists,
                     const ListTableLook& look)
    : RuledTable(parent, context,
                 {look.topLeft, context.grid.square(cellSide), numOfColums(lists) + (look.tickColumn ? 3 : 2),
                  lists.size() + 1}),
      nameColumn_(look.tickColumn ? 1 : 0),
      listnameText_(writeHeader(nameColumn_, texts::list, look.nameColour)) {
    if (look.tickColumn) writeTickHeading(texts::selectedList);
    for (std::size_t list = 0; list < lists.size(); ++list) writeRow(list + 1, lists[list], look);
}

void ListTable::showTick(std::optional<std::size_t> list) {
    tick_.remove();
    if (list) tick_ = addImage(*this, {"tick 2.png", boxOf({0, *list + 1}).centre(), grid_.square(tickSide)});
}

void ListTable::relabel() {
    // Read before the text is removed, since the table keeps the colour nowhere else.
    const Colour nameColour = listnameText_->colour();
    listnameText_.remove();
    listnameText_ = writeCaption(nameColumn_, texts::list, nameColour);
    // Only a table with a tick column has this heading.
    if (selectedListText_) writeTickHeading(texts::selectedListRelabelled);
}

void ListTable::writeTickHeading(const Phrase& heading) {
    selectedListText_.remove();
    selectedListText_ =
        writeWrapped({0, 0}, say(heading), palette::red, grid_.y(tickHeadingWidth), FontSize::size30);
}

void ListTable::writeRow(std::size_t row, const ListOfJsRecord& list, const ListTableLook& look) {
    writeWrapped({nameColumn_, row}, list.name, look.nameColour, grid_.y(look.nameWidth));
    std::size_t column = nameColumn_ + 1;
    write({column, row}, say(texts::j0Plus), palette::red);
    // With a tick column, "J0+" stands in column 2 and the first J in column 3, which is where
    // boxOfJ() looks for it.
    for (const NumberOrText& day : list.days) write({++column, row}, day.text(), palette::listOrange);
}

}  // namespace varuno
