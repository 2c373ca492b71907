// The pop-up that asks for the name of a new list.
#pragma once

#include <functional>
#include <string>

#include "common/View.h"

namespace varuno::lists {

class NamePopUp : public View {
public:
    using NameListener = std::function<void(const std::string& typed)>;

    // OK leaves the pop-up open; it has removed itself when `onCancel` is called.
    NamePopUp(Group& parent, const Context& context, NameListener onOk, Action onCancel);

private:
    void addButton(const Phrase& label, Point at, Action onRelease);
};

}  // namespace varuno::lists
