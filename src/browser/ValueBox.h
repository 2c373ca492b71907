// A box of the lesson editor: a label, the value under it, and a Modify button.
#pragma once

#include <string_view>

#include "common/View.h"
#include "platform/Text.h"

namespace varuno::browser {

// In design units.
struct ValueBoxLook {
    Phrase label;
    // Of the box's centre.
    double y = 0;
    double modifyX = 0;
    double frenchModifyX = modifyX;
};

class ValueBox : public View {
public:
    ValueBox(Group& parent, const Context& context, const ValueBoxLook& look, Action onModify);

    void show(std::string_view value);

private:
    Handle<Text> value_;
};

}  // namespace varuno::browser
