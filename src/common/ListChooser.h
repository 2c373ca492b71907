// The table of all lists in a framed scroll view, where a touch in the tick column chooses one.
#pragma once

#include <cstddef>
#include <functional>

#include "common/ListTable.h"

namespace varuno {

// In design units.
struct ListChooserLook {
    Box frame{};
    Box view{};
    double nameWidth = 140;
    // A touch chooses a row from this far above its middle, to 120 units further down.
    double reachAbove = 50;
    // The band's left and right are measured like the table's square cells, not like the screen's width.
    bool bandInHeightUnits = false;
    // How far the view scrolls beyond the last row.
    double roomBelow = 5;
};

class ListChooser : public View {
public:
    // Called as the touch begins; moving the tick is up to the listener.
    using Listener = std::function<void(std::size_t list)>;

    ListChooser(Group& parent, const Context& context, const ListChooserLook& look, Listener onChoose);

    ListTable& table() const { return *table_; }

private:
    std::optional<std::size_t> listAt(Point onScreen) const;

    ListChooserLook look_;
    std::size_t numberOfLists_;
    Handle<ListTable> table_;
};

}  // namespace varuno
