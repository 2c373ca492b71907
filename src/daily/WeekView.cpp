/*
 * Draws seven day columns side by side, starting from the platform's today, on a surface that
 * scrolls both ways. For each date the constructor writes a header and then the topics with their
 * lessons. Writing an entry also notes how far down the entries reach, and the rules are drawn
 * last because their length depends on that. The first two columns show the lists kept for today
 * and tomorrow, while the later ones are worked out from the lessons due on their date.
 */
#include "daily/WeekView.h"

#include <algorithm>
#include <string>

#include "common/Fitting.h"
#include "common/Palette.h"
#include "common/View.h"
#include "daily/ShownEntries.h"
#include "daily/Texts.h"
#include "platform/ScrollView.h"
#include "platform/Shape.h"
#include "store/Calendar.h"
#include "store/DayColours.h"

namespace varuno::daily {
namespace {

constexpr int numberOfDays = 7;
constexpr double gridLeft = 10;
constexpr double columnWidth = 500;
constexpr double ruleThickness = 10;
constexpr double headerTop = 200;
constexpr double headerBottom = 350;
constexpr double weekdayY = 240;
constexpr double dateY = 310;
constexpr double firstTitleY = 400;
constexpr double titleIndent = 20;
constexpr double titleDropAfterLastRow = 100;
constexpr double roomBelowTheRows = 50;

struct ColumnLook {
    double firstRowDrop;
    double rowStep;
    double entryIndent;
    FitBox title;
    FitBox entry;
    // Whose repeat colours the entries take.
    Day day;
};

// Serves the later columns as well as today's, so their entries take today's repeat colours too.
constexpr ColumnLook usualLook{80, 70, 70, {460, 73, 60}, {400, 63}, Day::Today};
constexpr ColumnLook tomorrowsLook{65, 80, 40, {460}, {400}, Day::Tomorrow};

constexpr double leftOf(int column) {
    return gridLeft + columnWidth * column;
}

// The result of the search is dereferenced unchecked, so texts::weekdays must hold the exact
// English name that englishWeekday gives.
const Phrase& weekdayOf(DateParts date) {
    return *std::ranges::find(texts::weekdays, englishWeekday(date), &Phrase::english);
}

class WeekView : public View {
public:
    WeekView(Group& parent, const Context& context)
        : View(parent, context),
          content_(
              addScrollView(*this, {grid_.safeArea(), Scrolls::BothWays, palette::background}).content()),
          lines_(content_.add<LazyRows>()) {
        DateParts datesForWeek = context.platform.today();
        for (int column = 0; column < numberOfDays; ++column, datesForWeek = nextDay(datesForWeek)) {
            writeHeader(column, datesForWeek);
            writeTopics(column, topicsOf(column, datesForWeek));
        }
        drawRules();
    }

private:
    // The column number, not the date, picks the source: 0 and 1 read the kept day lists, and 2 to
    // 6 search by date.
    std::vector<DayTopicRecord> topicsOf(int column, DateParts date) const {
        if (column > 1) return lessonsDueOn(myData_.work, date);
        return topicsShownOn(column == 0 ? Day::Today : Day::Tomorrow, myData_);
    }

    void writeHeader(int column, DateParts date) {
        const auto write = [&](std::string_view text, double y) {
            addText(content_, {text, grid_.at(leftOf(column) + columnWidth / 2, y), font(FontSize::size50),
                               palette::yellow});
        };
        write(say(weekdayOf(date)), weekdayY);
        write(std::to_string(date.day) + "/" + std::to_string(date.month), dateY);
    }

    void writeTopics(int column, const std::vector<DayTopicRecord>& topics) {
        const ColumnLook& look = column == 1 ? tomorrowsLook : usualLook;
        double y = firstTitleY;
        for (const DayTopicRecord& topic : topics) {
            addFittedLine(lines_, grid_,
                          {topic.name,
                           {leftOf(column) + titleIndent, y},
                           font(FontSize::size40),
                           colourOf(topic.colour),
                           look.title});
            // Steps back by one row, because the loop adds rowStep before it writes each entry.
            // With the usual look a title at 400 leaves y at 410, its entries land at 480 and 550,
            // and the next title at 650. A topic without lessons puts the next title at 510.
            y += look.firstRowDrop - look.rowStep;
            for (const DayLessonRecord& entry : topic.lessons)
                writeEntry(entry, column, y += look.rowStep, look);
            y += titleDropAfterLastRow;
        }
    }

    void writeEntry(const DayLessonRecord& entry, int column, double y, const ColumnLook& look) {
        addFittedLine(lines_, grid_,
                      {entry.name,
                       {leftOf(column) + look.entryIndent, y},
                       font(FontSize::size35),
                       colourOf(entryColour(entry, look.day)),
                       look.entry});
        // Titles don't count here, so a topic without lessons doesn't lengthen the grid.
        pixelBottomWeek_ = std::max(pixelBottomWeek_, y);
    }

    // A week without entries has its headers alone.
    void drawRules() {
        // With the lowest entry at 550 the grid ends at 600. Without entries the maximum is 350,
        // and the bottom rule falls on the one below the headers.
        const double bottom = std::max(headerBottom, pixelBottomWeek_ + roomBelowTheRows);
        const auto rule = [&](Box box) { addRectangle(content_, grid_.box(box), palette::blue); };
        for (const double y : {headerTop, headerBottom, bottom}) {
            rule({gridLeft, y - ruleThickness / 2, numberOfDays * columnWidth, ruleThickness});
        }
        // Runs one past the last column, as seven columns need eight rules to be closed on the
        // right. Each rule is centred on its line: the first covers 5 to 15.
        for (int column = 0; column <= numberOfDays; ++column) {
            rule({leftOf(column) - ruleThickness / 2, headerTop, ruleThickness, bottom - headerTop});
        }
    }

    Group& content_;
    LazyRows& lines_;
    double pixelBottomWeek_ = 0;
};

}  // namespace

void workOfTheWeek(const Context& context) {
    context.shell.openMenuScreen().add<WeekView>(context);
}

}  // namespace varuno::daily
