// Rows of a list that exist only while they are near the screen, so that thousands cost no more than a few.
#pragma once

#include <functional>
#include <vector>

#include "platform/Group.h"

namespace varuno {

// It does not tell a scroll view how far to scroll: something else must reach down to the last row.
class LazyRows : public Group {
public:
    // Draws into a group that has the rows' own coordinates. It is called again whenever the row comes back
    // near the screen, so it must hold a copy of what it shows.
    using Drawing = std::function<void(Group& row)>;

    explicit LazyRows(Group& parent);

    void addRow(double y, Drawing drawing);
    // After a change of what the rows show.
    void drawAgain();

private:
    struct Row {
        double y;
        Drawing drawing;
        Handle<Group> drawn{};
    };

    Box nearTheScreen() const;
    void followTheScreen();
    void update(Row& row);

    std::vector<Row> rows_;
    Box near_;
};

}  // namespace varuno
