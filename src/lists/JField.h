// The number field that opens over a cell of a J, with its round OK.
#pragma once

#include <string_view>

#include "common/InlineEditor.h"

namespace varuno::lists {

// In content units.
struct JFieldLook {
    Point cellCentre{};
    Colour cellColour = palette::white;
    Point okAt{};
    Colour okColour = palette::blue;
    std::string_view text{};
    std::string_view placeholder{};
};

class JField : public InlineEditor {
public:
    JField(Group& parent, const Context& context, const JFieldLook& look, Action onOk);
};

}  // namespace varuno::lists
