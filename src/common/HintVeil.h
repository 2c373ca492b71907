// A first-use hint: a dark veil over one home page, with white texts on it, that a touch dismisses.
#pragma once

#include "common/View.h"
#include "platform/Text.h"

namespace varuno {

// In design units.
struct HintText {
    Phrase phrase;
    Point at{};
    Anchor anchor = anchor::left;
    double width = 0;
    // The font shrinks until the text is no taller than this.
    double height = 0;
    Align align = Align::Left;
};

class HintVeil : public View {
public:
    // The veil has removed itself when `onDismiss` is called.
    HintVeil(Group& page, const Context& context, Action onDismiss);

    Text& addHint(const HintText& hint, int fontSize) { return addHint(hint, fontSize, *this); }
    // Into `group`, which lies elsewhere among the page's layers.
    Text& addHint(const HintText& hint, int fontSize, Group& group);
    // In content units.
    void addRing(Point centre, double radius);
};

}  // namespace varuno
