// The list editor's table: one list in a strip that scrolls sideways, where a touch selects a J.
#pragma once

#include <cstddef>
#include <functional>

#include "common/ListTable.h"
#include "platform/ScrollView.h"
#include "store/JEdits.h"

namespace varuno::lists {

class JStrip : public View {
public:
    // Each is given the position of the selected J.
    struct Listeners {
        std::function<void(std::size_t d)> onDelete;
        std::function<void(std::size_t d, JEdit edit)> onEdit;
    };

    JStrip(Group& parent, const Context& context, const ListOfJsRecord& list, Listeners listeners);

    // Clears the selection and stops scrolling, until unlock().
    void lock();
    void unlock() { view_.setLocked(false); }

    // Brings a J to the middle of the screen at once, and gives the centre of its cell there.
    Point centreOn(std::size_t d);

private:
    void onJTouch(const Touch& touch);
    void select(std::size_t d);
    Box cellOf(std::size_t d) const { return table_.boxOfJ(0, d); }
    Point scrollPositionFor(std::size_t d) const;

    Listeners listeners_;
    std::size_t numberOfJs_;
    ScrollView& view_;
    ListTable& table_;
    Handle<Object> actionBar_;
};

}  // namespace varuno::lists
