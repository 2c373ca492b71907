// Edits a value where it stands: a patch that hides it, a field with its underline, a round OK, and
// invisible bands that keep the rest of the screen out of reach. Removing the editor closes all of it.
#pragma once

#include <string>
#include <vector>

#include "common/Palette.h"
#include "common/View.h"
#include "platform/TextField.h"

namespace varuno {

struct InlineEditorLook {
    Box patch{};
    Colour patchColour = palette::white;
    Point okAt{};
    Colour okColour = palette::yellow;
    // From the safe area's origin (see Grid::band). They lie above the title bar and its back arrow.
    std::vector<Box> bands{};
};

class InlineEditor : public View {
public:
    InlineEditor(Group& parent, const Context& context, const InlineEditorLook& look, Action onOk);

    // In place of the field opened before, if any. An editor of a date adds DateFields to itself instead.
    void openField(const TextFieldLook& look, double underlineY, TextField::EditListener onEdit = {});
    // The native field would lie above a busy overlay. What was typed can still be read.
    void closeField();

    // Empty until the user has edited the field, whatever it showed.
    const std::string& typed() const { return typed_; }

private:
    Handle<TextField> field_;
    Handle<Object> underline_;
    std::string typed_;
};

}  // namespace varuno
