/*
 * Covers the list editor except for a band around the name, and opens a text field there. Each
 * text the field reports goes into the shared newTopic2, where the owner of onOk can find it.
 */
#include "lists/RenamePopUp.h"

#include <utility>

#include "common/Frames.h"
#include "common/InlineEditor.h"

namespace varuno::lists {
namespace {

// This cover spans y 50 to 290 and the next starts at 550, so the field at 365 and OK at 505 stay
// free.
constexpr Box coverOfTheHeading{0, 50, Grid::width, 240};
constexpr Box coverOfTheRest{0, 550, Grid::width, Grid::height - 550};
constexpr Box patch = Box::around({540, 375}, {Grid::width, 125});
constexpr Point fieldAt{540, 365};
constexpr Size fieldSize{950, 90};
constexpr double underlineY = 425;
constexpr Point okAt{800, 505};

}  // namespace

RenamePopUp::RenamePopUp(Group& parent, const Context& context, std::string_view name, Action onOk)
    : View(parent, context) {
    // Not the editor's own bands, which would put the back arrow out of reach.
    for (const Box& cover : {coverOfTheHeading, coverOfTheRest}) modalBlocker(*this, grid_.box(cover));
    // Clears what an earlier rename left, before the new field can report anything.
    myData_.work.newTopic2.reset();
    add<InlineEditor>(context, InlineEditorLook{grid_.box(patch), palette::background, grid_.at(okAt)},
                      std::move(onOk))
        .openField({grid_.at(fieldAt), grid_.size(fieldSize), name}, grid_.y(underlineY),
                   [this](const std::string& text) { myData_.work.newTopic2 = text; });
}

}  // namespace varuno::lists
