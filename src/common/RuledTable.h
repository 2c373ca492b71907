// A table of equal cells ruled in blue, whose header cells may be cut by a diagonal.
#pragma once

#include <cstddef>
#include <string_view>

#include "common/View.h"
#include "platform/Text.h"

namespace varuno {

struct Cell {
    std::size_t column = 0;
    std::size_t row = 0;
};

// In content units.
struct RuledTableLook {
    // Where the middles of the first rules cross.
    Point topLeft{};
    Size cell{};
    std::size_t columns = 0;
    std::size_t rows = 0;
};

class RuledTable : public View {
public:
    RuledTable(Group& parent, const Context& context, const RuledTableLook& look);

    // In the parent's coordinates, like the table's own objects.
    Box boxOf(Cell cell) const;

    // One line, shrunk until it is no wider than its cell.
    Text& write(Cell cell, std::string_view text, Colour colour);
    // Wrapped to a width and shrunk until it is no taller than its cell and its words are whole.
    Text& writeWrapped(Cell cell, std::string_view text, Colour colour, double width,
                       FontSize size = FontSize::size50);

    // Cuts the header cell of a column with "n°" above the diagonal and the caption below, and numbers the
    // columns after it from 0. Gives the caption.
    Text& writeHeader(std::size_t column, const Phrase& caption, Colour captionColour);

protected:
    Text& writeCaption(std::size_t column, const Phrase& caption, Colour colour);

private:
    RuledTableLook look_;
};

}  // namespace varuno
