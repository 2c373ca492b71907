// The Js of a list in the making, as rows of cells; a touched cell can be modified or deleted.
#pragma once

#include <cstddef>
#include <string_view>
#include <vector>

#include "lists/JField.h"
#include "platform/ScrollView.h"

namespace varuno::lists {

class JGrid : public View {
public:
    struct Listeners {
        Action onEditorOpened;
        Action onEditorClosed;
    };

    JGrid(Group& parent, const Context& context, Listeners listeners);

    const std::vector<NumberOrText>& newJs() const { return newJs_; }
    bool modifyOpened() const { return static_cast<bool>(cellEditor_); }

    // False when nothing was typed, or after telling the user why the J is refused.
    bool append(std::string_view typed);

private:
    Point centreOf(std::size_t cell) const;
    void drawCells();
    void drawCell(std::size_t cell);

    void onNewJTouch(const Touch& touch);
    void select(std::size_t cell);
    void deleteButtonFunction(std::size_t cell);
    void modifyNewJButtonFunction(std::size_t cell);
    void scrollIntoView(std::size_t cell);
    Point okBeside(Point cellCentre) const;
    void okNewJButtonFunction(std::size_t cell);

    Listeners listeners_;
    std::size_t cellsPerRow_;
    ScrollView& view_;
    Group& cells_;
    std::vector<NumberOrText> newJs_;
    Handle<Group> pair_;
    Handle<JField> cellEditor_;
};

}  // namespace varuno::lists
