/*
 * Connects an inline text field to an optional string that the caller owns. Opening empties it,
 * each report from the field fills it, and submitting trims it before the work runs behind the
 * busy overlay.
 */
#include "browser/NameEditor.h"

#include <utility>

#include "platform/Stage.h"
#include "store/Names.h"

namespace varuno::browser {
namespace {

constexpr double underlineDrop = 60;

InlineEditorLook onGrid(const NameEditorLook& look, const Grid& grid) {
    InlineEditorLook placed{.patch = grid.box(look.patch), .okAt = grid.at(look.okAt)};
    for (const auto [top, bottom] : look.bands) placed.bands.push_back(grid.band(top, bottom));
    return placed;
}

}  // namespace

NameEditor::NameEditor(Group& parent, const Context& context, const NameEditorLook& look,
                       std::optional<std::string>& buffer, Action onOk)
    : InlineEditor(parent, context, onGrid(look, context.grid), std::move(onOk)),
      field_(grid_.box(look.field)),
      buffer_(buffer) {}

void NameEditor::open(std::string_view name) {
    // Forgets what an earlier attempt typed, so that an OK on the untouched name counts as no
    // input.
    buffer_.reset();
    openField({field_.centre(), field_.size(), name}, field_.centre().y + grid_.y(underlineDrop),
              [this](const std::string& text) { buffer_ = text; });
}

std::string NameEditor::typedName() const {
    return trimmedName(typed());
}

void NameEditor::submit(std::function<void(const std::string& name)> work) {
    stage().dismissKeyboard();
    closeField();
    // Trimmed only if something was typed, so that an empty buffer stays empty.
    if (buffer_) buffer_ = typedName();
    // The name is read when the work runs, so typed() must still give the text after the field has
    // closed.
    shell_.behindBusyOverlay(lifetime(), [this, apply = std::move(work)] { apply(typedName()); });
}

}  // namespace varuno::browser
