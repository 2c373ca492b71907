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
    // A long value would show on both sides of its editor.
    void hideValue() { value_->setText({}); }

private:
    Handle<Text> value_;
};

}  // namespace varuno::browser
