/*
 * Shows a lesson's name, J0 and revision dates as one row under a header, in a view that scrolls
 * sideways inside a panel. The table is made as wide as the number of dates needs, and the panel
 * keeps its size.
 */
#include "browser/DatesPopUp.h"

#include "browser/Texts.h"
#include "common/Buttons.h"
#include "common/Frames.h"
#include "common/RuledTable.h"
#include "platform/ScrollView.h"

namespace varuno::browser {
namespace {

constexpr Box panel = Box::around({540, 940}, {800, 550});
constexpr Box tableView{150, 680, 780, 350};
constexpr Point tableTopLeft{10, 25};
constexpr Size tableMargin{5, 0};
constexpr Size cellSize{300, 150};
constexpr Point okAt{540, 1130};

// A cell is {column, row}; row 0 is the header, so the lesson stands in row 1.
constexpr Cell nameCell{0, 1};
constexpr Cell j0Cell{1, 1};

void drawTable(Group& parent, const Context& context, const LessonRecord& lesson, Colour nameColour) {
    const Grid& grid = context.grid;
    // One column for the name, one for J0 and one for each date: five dates make 7 columns, or
    // 2100 units at 300 each, against a view of 780.
    const std::size_t columns = j0Cell.column + 1 + lesson.dates.size();
    auto& table = parent.add<RuledTable>(
        context, RuledTableLook{grid.at(tableTopLeft), grid.size(cellSize), columns, 2});
    table.writeHeader(nameCell.column, texts::lessons, palette::captionGrey);
    table.writeWrapped(nameCell, lesson.name, nameColour, grid.x(cellSize.width));
    table.write(j0Cell, lesson.j0Text(), palette::white);
    // Raised before each write, so the first date goes to column 2, just after J0.
    std::size_t column = j0Cell.column;
    for (const std::string& date : lesson.dates) table.write({++column, j0Cell.row}, date, palette::white);
}

}  // namespace

void datesPopUp(Group& popUp, const Context& context, LessonPlace place) {
    const Grid& grid = context.grid;
    const WorkRecord& work = context.myData.work;
    addPopUpPanel(popUp, grid, grid.box(panel));
    const ScrollView& view = addScrollView(
        popUp, {grid.box(tableView), Scrolls::Sideways, palette::yellow, grid.size(tableMargin)});
    drawTable(view.content(), context, work.lessonAt(place), colourOf(work.topic[place.topicNumber].colour));
    addRoundOk(popUp, context, grid.at(okAt), palette::blue, [&popUp] { popUp.remove(); });
}

}  // namespace varuno::browser
