// The table of lists of Js: a header row, then for each list its name, "J0+" and its Js.
#pragma once

#include <cstddef>
#include <optional>
#include <span>

#include "common/Palette.h"
#include "common/RuledTable.h"

namespace varuno {

struct ListTableLook {
    // In content units.
    Point topLeft{};
    Colour nameColour = palette::listOrange;
    // In design units of the height.
    double nameWidth = 128;
    // A first column for the tick of the chosen list.
    bool tickColumn = false;
};

class ListTable : public RuledTable {
public:
    // The side of a cell, in design units of the height.
    static constexpr double cellSide = 150;

    ListTable(Group& parent, const Context& context, std::span<const ListOfJsRecord> lists,
              const ListTableLook& look);

    // The middle of a list's row, and the cell of one of its Js.
    double rowY(std::size_t list) const { return boxOf({0, list + 1}).centre().y; }
    Box boxOfJ(std::size_t list, std::size_t j) const { return boxOf({nameColumn_ + 2 + j, list + 1}); }

    void showTick(std::optional<std::size_t> list);

    // After a change of language.
    void relabel();

private:
    void writeTickHeading(const Phrase& heading);
    void writeRow(std::size_t row, const ListOfJsRecord& list, const ListTableLook& look);

    std::size_t nameColumn_;
    Handle<Text> selectedListText_;
    Handle<Text> listnameText_;
    Handle<Object> tick_;
};

}  // namespace varuno
