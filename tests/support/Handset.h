// Plays the device for a test: the real platform on an offscreen window, with a temporary documents folder,
// a settable date and virtual time. It knows nothing of the app; Phone adds that.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "common/Grid.h"
#include "platform/Platform.h"
#include "support/ManualClock.h"

class QWidget;

namespace varuno::test {

inline constexpr Display plainDisplay{};
inline constexpr Display displayWithInsets{{1170, 2532}, {30, 141, 1110, 2289}};
inline constexpr Display tabletDisplay{{1536, 2048}, {0, 40, 1536, 2008}};

// A Monday.
inline constexpr DateParts startDay{15, 3, 2027};

// A text, an image or a field as the user sees it. Like every position here, its box is in design units
// from the safe area's origin.
struct Seen {
    // The words, or the image's name.
    std::string text;
    Box box{};
    Colour colour{};
    int fontSize = 0;
    std::string placeholder{};

    Point centre() const { return box.centre(); }
};

// Misuse, such as tapping a text that is not there, throws and says what is on the screen.
class Handset {
public:
    explicit Handset(const Display& display = plainDisplay, std::string storeName = "desktop");
    Handset(const Handset&) = delete;
    Handset& operator=(const Handset&) = delete;
    virtual ~Handset();

    Platform& platform() const { return *platform_; }
    Stage& stage() const { return platform_->stage(); }
    const Grid& grid() const { return grid_; }
    QWidget& window() const;

    // Time stands still except in wait() and in the gestures that say so. What the app does in the
    // background is done by the next wake, unless it runs free, as a benchmark lets it.
    void wait(Milliseconds duration);
    void letTheBackgroundRunFree() { isInStep_ = false; }
    // Long enough for any animation or busy overlay, but not for the note of an added lesson to fade.
    void settle() { wait(700ms); }
    DateParts today() const { return clock_.today(); }
    void setDate(DateParts date) { clock_.setToday(date); }
    bool isAtRest() const { return !clock_.willWake(); }
    // From now on a write on the background thread stands still until released, and time passes without
    // waiting for it. The release may come from a thread of its own, while the app waits for the background.
    void holdBackgroundWrites();
    // Until the background stands in a write.
    void waitForAHeldWrite();
    void releaseBackgroundWrites();
    void releaseBackgroundWritesIn(Milliseconds delay);

    // The finger, as real mouse events. They throw while an alert is open.
    void press(double x, double y);
    void moveTo(double x, double y);
    void release();
    // These end by settling.
    void tap(double x, double y);
    void tap(Point point) { tap(point.x, point.y); }
    // The topmost text or image of that name.
    void tap(std::string_view name) { tap(find(name).centre()); }
    // By default too slow to be a fling or to leave a list gliding.
    void drag(Point from, Point to, Milliseconds duration = 8000ms);
    void fling(Point from, Point to) { drag(from, to, 40ms); }
    // Positive notches scroll down.
    void turnWheel(double x, double y, int notches);

    // Empties the field at that point, then types with real key events.
    void type(double x, double y, std::string_view text);
    void type(const Seen& field, std::string_view text) { type(field.centre().x, field.centre().y, text); }
    // The native fields in view, in the order of their making.
    std::vector<Seen> fields() const;

    std::optional<Alert> alert() const;
    // Presses a button of the alert on screen, settles, and gives the alert that was answered.
    Alert answer(std::string_view button);
    // The same without letting any time pass.
    Alert pressAlertButton(std::string_view button);

    // What is in view and not behind something opaque, from back to front.
    std::vector<Seen> texts() const;
    std::vector<Seen> images() const;
    // The texts and images of that name.
    std::vector<Seen> findAll(std::string_view name) const;
    Seen find(std::string_view name) const;
    bool shows(std::string_view name) const { return !findAll(name).empty(); }
    std::size_t objectCount() const;

    // Lets the window paint what has changed.
    static void paint();
    void screenshot(const std::filesystem::path& file) const;
    Colour colourAt(double x, double y) const;

    Documents& documents() const;
    // Empty when it is absent.
    std::string file(std::string_view name) const;
    // From now on every write fails with that error, also one that is held; none lets them through again.
    void failWrites(std::error_code error);
    void failReads(std::string_view name, std::error_code error);
    // Puts a file in the documents folder as another program would, in place of any of that name.
    void putFile(std::string_view name, std::string_view bytes) const;
    // As if the app were killed once that many more changes reached the folder: every change after that
    // fails, until revive(). Tells whether one did.
    void killAfter(std::size_t changes);
    bool wasKilled() const;
    void revive();

protected:
    // Closes the window and opens a blank one, on the same documents.
    void powerCycle();

private:
    class Folder;

    void keepInStep() const;
    void sendMouse(int type);
    Point toContent(double x, double y) const { return grid_.at(x, y) + grid_.origin(); }

    Display display_;
    Grid grid_;
    std::string storeName_;
    ManualClock clock_{startDay};
    std::unique_ptr<Folder> folder_;
    std::unique_ptr<Platform> platform_;
    Point finger_;
    bool isInStep_ = true;
    // Last, so that it is joined first.
    std::jthread releaser_;
};

}  // namespace varuno::test
