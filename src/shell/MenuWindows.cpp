/*
 * Builds the menu's three pop-up windows on one shared class that supplies the panel, the title,
 * the OK button and the rows with a ring to choose from. In the language and homepage windows a
 * choice changes the record as soon as it is pressed, and OK saves the file and then runs the
 * caller's closing action. The search window holds date fields instead, and its OK either searches
 * or just closes.
 */
#include "shell/MenuWindows.h"

#include <array>
#include <utility>

#include "common/Buttons.h"
#include "common/DateFields.h"
#include "common/Frames.h"
#include "shell/Texts.h"

namespace varuno::shell {
namespace {

constexpr Box panel{140, 640, 800, 640};
constexpr Point titleAt{540, 735};
constexpr Point okAt{540, 1170};
constexpr std::array choiceYs{875.0, 1005.0};
constexpr double ringX = 340;
constexpr double ringRadius = 36;
constexpr double ringOutline = 8;
constexpr double dotRadius = 19;
constexpr double labelX = 410;
constexpr DateFieldsLook dateLook{.y = 925, .dayX = 305, .yearWidth = 220};

// Choices and fields are added by the functions below once the window exists. At most one dot is
// shown, on the current choice.
class MenuWindow : public View {
public:
    // The window has removed itself when `onOk` is called.
    MenuWindow(Group& parent, const Context& context, const Phrase& title, Action onOk)
        : View(parent, context) {
        addPopUpPanel(*this, grid_, grid_.box(panel));
        title_ = addText(*this, {say(title), grid_.at(titleAt), font(FontSize::size70), palette::white});
        addRoundOk(*this, context, grid_.at(okAt), palette::blue, [this, done = std::move(onOk)] {
            stage().dismissKeyboard();
            remove();
            done();
        });
    }

    void setTitle(const Phrase& title) { title_->setText(say(title)); }

    // `onChosen` hears only of a row that was not the current one.
    void addChoice(std::size_t row, const Phrase& label, bool isCurrent, Action onChosen) {
        // There are two heights, so row must be 0 or 1; at() throws on anything else.
        const double y = choiceYs.at(row);
        addText(*this,
                {say(label), grid_.at(labelX, y), font(FontSize::size50), palette::white, anchor::left});
        // A square of 72 units with a corner radius of 36, half its side, comes out as a circle.
        const RectangleLook ring{grid_.at(ringX, y),
                                 grid_.square(2 * ringRadius),
                                 transparent,
                                 {palette::white, grid_.y(ringOutline)},
                                 grid_.y(ringRadius)};
        addShapeButton(*this, {.shape = ring, .pressedStroke = palette::white})
            .onPress([this, at = ring.at, chosen = std::move(onChosen)] {
                // The dot's position is the only record of which row is current. It is placed at
                // the very point that it is compared with here, so a second press on the same row
                // neither moves it nor calls the listener.
                if (dot_ && dot_->position() == at) return;
                putDot(at);
                chosen();
            });
        if (isCurrent) putDot(ring.at);
    }

private:
    void putDot(Point at) {
        dot_.remove();
        dot_ = addCircle(*this, {at, grid_.y(dotRadius), palette::white});
    }

    Handle<Text> title_;
    Handle<Shape> dot_;
};

// The action runs when OK is pressed, long after this returns, so the context it refers to has to
// outlive the window. Saving comes first, before the caller's action can start anything else.
Action saveThen(const Context& context, File file, Action next) {
    return [&context, file, then = std::move(next)] {
        context.shell.save(file);
        then();
    };
}

}  // namespace

void languageWindow(Group& parent, const Context& context, Action onSwitched, Action onClosed) {
    auto& window =
        parent.add<MenuWindow>(context, texts::language, saveThen(context, File::work, std::move(onClosed)));
    WorkRecord& work = context.myData.work;
    const auto offer = [&, switched = std::move(onSwitched)](std::size_t row, const Phrase& label,
                                                             Language language) {
        // This listener outlives the call, so it holds its own copies of the language and the
        // callback. The references are to the window, which owns the button, and to the stored
        // record.
        window.addChoice(row, label, work.language() == language, [&window, &work, language, switched] {
            work.setLanguage(language);
            // The phrase is the same, but its text depends on the language just set, so the title
            // has to be written again.
            window.setTitle(texts::language);
            switched();
        });
    };
    offer(0, texts::english, Language::English);
    offer(1, texts::french, Language::French);
}

void homeWindow(Group& parent, const Context& context, Action onClosed) {
    auto& window = parent.add<MenuWindow>(context, texts::homepage,
                                          saveThen(context, File::positionOfButtons, std::move(onClosed)));
    const auto offer = [&](std::size_t row, const Phrase& label, StartPage page) {
        window.addChoice(row, label, context.myData.positionOfButtons.homePage == page, [&context, page] {
            context.myData.positionOfButtons.setHomePage(page, context.grid.generalWidth());
            // This page is saved at the press and again on OK; Planning is saved on OK alone.
            if (page == StartPage::WorkOfTheDay) context.shell.save(File::positionOfButtons);
        });
    };
    offer(0, texts::workOfTheDay, StartPage::WorkOfTheDay);
    offer(1, texts::planning, StartPage::Planning);
}

void searchWindow(Group& parent, const Context& context, Action onSearch, Action onClosed) {
    WorkRecord& work = context.myData.work;
    // Emptied at each opening, so that a date left from an earlier search cannot pass the test in
    // onOk.
    work.newDay3 = work.newMonth3 = work.newYear3 = NumberOrText{};
    const auto onOk = [&work, search = std::move(onSearch), closed = std::move(onClosed)] {
        // One missing part is enough: a day and a month without a year close the window and start
        // no search.
        const bool isIncomplete =
            work.newDay3.isAbsent() || work.newMonth3.isAbsent() || work.newYear3.isAbsent();
        (isIncomplete ? closed : search)();
    };
    // The fields belong to the window and go with it when OK is pressed. The check in onOk still
    // works after that, because it reads the work record and not the fields.
    parent.add<MenuWindow>(context, texts::searchADate, onOk)
        .add<DateFields>(context, dateLook)
        .open(work.newDay3, work.newMonth3, work.newYear3, context.myData.date2.date);
}

}  // namespace varuno::shell
