/*
 * Lays a patch, an OK button and touch-blocking bands over a value, then lets the caller open one
 * field at a time, whose edits are kept in typed_.
 */
#include "common/InlineEditor.h"

#include <utility>

#include "common/Buttons.h"
#include "common/Frames.h"

namespace varuno {

InlineEditor::InlineEditor(Group& parent, const Context& context, const InlineEditorLook& look, Action onOk)
    : View(parent, context) {
    addRectangle(*this, look.patch, look.patchColour);
    addRoundOk(*this, context, look.okAt, look.okColour, std::move(onOk));
    Group& bands = shell_.aboveTitleBar(*this);
    for (const Box& band : look.bands) modalBlocker(bands, band);
}

void InlineEditor::openField(const TextFieldLook& look, double underlineY, TextField::EditListener onEdit) {
    closeField();
    underline_.remove();
    // Otherwise typed() would still give what was typed in the field before.
    typed_.clear();
    underline_ = addUnderline(*this, grid_, {look.at.x, underlineY}, look.size.width);
    field_ = addTextField(*this, look, [this, listener = std::move(onEdit)](const std::string& text) {
        // Stored before the listener is told, so typed() already gives the new text inside it.
        typed_ = text;
        if (listener) listener(text);
    });
}

void InlineEditor::closeField() {
    // The underline and typed_ stay until openField() replaces them.
    field_.remove();
}

}  // namespace varuno
