// The screen: the display list, its window, and the frame that every event runs in.
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/Colour.h"
#include "platform/Display.h"
#include "platform/Group.h"
#include "platform/Timers.h"
#include "platform/TouchRouter.h"

namespace varuno {

class Fonts;
class Pictures;
class TextField;
class Window;

enum class StatusBar { Hidden, Translucent };

class Stage {
public:
    Stage(const Display& display, Clock& clock, std::string_view title);
    Stage(const Stage&) = delete;
    Stage& operator=(const Stage&) = delete;
    ~Stage();

    const Display& display() const { return display_; }
    Group& root() { return root_; }
    Timers& timers() { return timers_; }

    void setBackground(Colour colour);

    // A desktop window has no status bar, so there the mode is only remembered.
    void setStatusBar(StatusBar mode) { statusBar_ = mode; }
    StatusBar statusBar() const { return statusBar_; }

    // No text field keeps the keyboard focus.
    void dismissKeyboard();

    // The app ends as when the user closes its window, which the app may first refuse.
    void close();
    // Asked as the window is about to close, by its frame or by close(): false keeps it open.
    void beforeClosing(const Lifetime& owner, std::function<bool()> mayClose);
    bool mayClose();

    // Something was lost as the app ended, so the process ends in failure, though its event loop ended well.
    void endInFailure() { endsInFailure_ = true; }
    bool endsInFailure() const { return endsInFailure_; }

    // Of one line of text.
    Size measure(std::string_view text, int fontSize);
    // What is drawn of one line of text, from the line's top: a line leaves room above and below its letters.
    struct Drawn {
        double top = 0;
        double height = 0;
    };
    Drawn drawn(std::string_view text, int fontSize);
    // Of all ten digits, so that it holds for any number.
    Drawn digits(int fontSize);

    // Everything from outside comes through here. After the event, what it removed is destroyed, the
    // native fields catch up with their groups, and the clock is set for the next timer.
    void runEvent(const Action& event);

    // The rest is for the layer itself.
    Window& window() { return *window_; }
    Fonts& fonts() { return *fonts_; }
    Pictures& pictures() { return *pictures_; }
    TouchRouter& touches() { return touches_; }
    void destroyAfterEvent(std::unique_ptr<Object> object) { removed_.push_back(std::move(object)); }
    void keepInPlace(TextField& field);
    void afterEachEvent(const Lifetime& owner, Action action);
    void cancelTouchAfterEvent() { touchInterrupted_ = true; }

    // Runs when the process is ended by exit() on this thread between two events, as Qt ends it when the
    // display goes away, so that what waits can still be done.
    void atExit(const Lifetime& owner, Action action);
    void runLastWords();

private:
    struct Follower {
        Lifetime::Watch owner;
        Action action;
    };

    void settle();
    void runFollowers();
    void destroyRemoved();

    Display display_;
    Clock& clock_;
    Timers timers_;
    std::unique_ptr<Fonts> fonts_;
    std::unique_ptr<Pictures> pictures_;
    std::unique_ptr<Window> window_;
    Group root_;
    TouchRouter touches_;
    std::vector<std::unique_ptr<Object>> removed_;
    std::vector<Handle<TextField>> fields_;
    std::vector<Follower> followers_;
    std::vector<Follower> lastWords_;
    struct Guard {
        Lifetime::Watch owner;
        std::function<bool()> mayClose;
    };
    Guard closing_;
    // By font size, as every box of a timetable asks.
    std::map<int, Drawn> digits_;
    std::thread::id thread_ = std::this_thread::get_id();
    StatusBar statusBar_ = StatusBar::Hidden;
    bool inEvent_ = false;
    bool touchInterrupted_ = false;
    bool endsInFailure_ = false;
};

}  // namespace varuno
