/*
 * Runs the app's work as events and tidies up after each outermost one. Clock wake-ups and the
 * question whether the window may close pass through runEvent(), and settle() then cancels an
 * interrupted touch, runs the followers, destroys removed objects, places the native text fields
 * and rearms the timers. Callbacks are stored with a watch on their owner's lifetime and skipped
 * once it has expired. Separately, a list of all living stages lets the process run their last
 * words at exit.
 */
#include "platform/Stage.h"

#include <cstdlib>
#include <mutex>
#include <tuple>
#include <utility>

#include "platform/TextField.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Pictures.h"
#include "platform/desktop/Window.h"

namespace varuno {
namespace {

// exit() knows only functions, so the stages of the process are listed where it finds them.
std::mutex stagesMutex;
// Guarded by stagesMutex; a stage is listed from the end of its constructor to the start of its
// destructor.
std::vector<Stage*> stages;

void runLastWordsOfEveryStage() {
    const std::scoped_lock lock(stagesMutex);
    // The mutex is held throughout, so last words must neither make nor destroy a stage.
    for (Stage* stage : stages) stage->runLastWords();
}

void enrol(Stage* stage) {
    const std::scoped_lock lock(stagesMutex);
    stages.push_back(stage);
}

// The statics made before are destroyed after the last words, so this waits for the first of them.
void runLastWordsAtExit() {
    static const bool registered = [] { return std::atexit(runLastWordsOfEveryStage) == 0; }();
    std::ignore = registered;
}

void withdraw(Stage* stage) {
    const std::scoped_lock lock(stagesMutex);
    std::erase(stages, stage);
}

}  // namespace

Stage::Stage(const Display& display, Clock& clock, std::string_view title)
    : display_(display),
      clock_(clock),
      timers_(clock),
      fonts_(std::make_unique<Fonts>()),
      pictures_(std::make_unique<Pictures>()),
      window_(std::make_unique<Window>(*this, toQt(title))),
      root_(*this),
      touches_(root_) {
    clock_.onWake([this] { runEvent([this] { timers_.runDue(); }); });
    window_->show();
    enrol(this);
}

Stage::~Stage() {
    withdraw(this);
    // The clock is not owned here and its callback captures this stage, so it must be cleared.
    clock_.onWake({});
    clock_.wakeAt(std::nullopt);
    root_.clear();
    destroyRemoved();
}

void Stage::setBackground(Colour colour) {
    window_->scene().setBackgroundBrush(toQt(colour));
}

void Stage::close() {
    window_->close();
}

// There is one slot: a later call replaces the earlier question. Without one, or once its owner
// has ended, closing is allowed.
void Stage::beforeClosing(const Lifetime& owner, std::function<bool()> mayClose) {
    closing_ = {owner.watch(), std::move(mayClose)};
}

bool Stage::mayClose() {
    bool may = true;
    runEvent([&] {
        if (closing_.mayClose && !closing_.owner.expired()) may = closing_.mayClose();
    });
    return may;
}

void Stage::dismissKeyboard() {
    window_->takeKeyboardFocus();
}

Size Stage::measure(std::string_view text, int fontSize) {
    const auto& face = fonts_->face(fontSize);
    return {face.metrics.horizontalAdvance(toQt(text)), face.height};
}

Stage::Drawn Stage::drawn(std::string_view text, int fontSize) {
    const auto& face = fonts_->face(fontSize);
    const QRectF inked = face.metrics.tightBoundingRect(toQt(text));
    // The inked box is measured from the baseline, with a negative top: an ascent of 20 and a top
    // of -14 put the ink 6 below the top of the line.
    return {face.metrics.ascent() + inked.top(), inked.height()};
}

Stage::Drawn Stage::digits(int fontSize) {
    if (const auto known = digits_.find(fontSize); known != digits_.end()) return known->second;
    return digits_.emplace(fontSize, drawn("0123456789", fontSize)).first->second;
}

void Stage::runEvent(const Action& event) {
    // An event within an event just runs; the outermost one settles for both. The flag stays set
    // during settle(), so events raised there do not settle again.
    if (std::exchange(inEvent_, true)) return event();
    event();
    settle();
    inEvent_ = false;
}

void Stage::keepInPlace(TextField& field) {
    fields_.emplace_back(field);
}

void Stage::afterEachEvent(const Lifetime& owner, Action action) {
    followers_.push_back({owner.watch(), std::move(action)});
}

// Another thread, or an event cut short, may have the app's data half changed.
void Stage::atExit(const Lifetime& owner, Action action) {
    runLastWordsAtExit();
    lastWords_.push_back({owner.watch(), std::move(action)});
}

void Stage::runLastWords() {
    if (std::this_thread::get_id() != thread_ || inEvent_) return;
    // The list is emptied before it is run, so no action runs twice.
    for (const Follower& words : std::exchange(lastWords_, {})) {
        if (!words.owner.expired()) words.action();
    }
}

void Stage::settle() {
    // Comes first because touch handlers may remove objects, which are then destroyed below.
    if (std::exchange(touchInterrupted_, false)) touches_.cancel();
    runFollowers();
    destroyRemoved();
    std::erase_if(fields_, [](const auto& field) { return !field; });
    for (const auto& field : std::vector(fields_)) {
        if (field) field->placeNativeField();
    }
    // Last, so that timers started by the steps above are taken into account.
    timers_.rearm();
}

void Stage::runFollowers() {
    std::erase_if(followers_, [](const Follower& follower) { return follower.owner.expired(); });
    // A copy, since an action may add followers; those first run after the next event. The owner
    // is checked again because an earlier action may have ended it.
    for (const Follower& follower : std::vector(followers_)) {
        if (!follower.owner.expired()) follower.action();
    }
}

void Stage::destroyRemoved() {
    // An object may have been removed before its former group or after it, so each is first cut loose.
    auto doomed = std::exchange(removed_, {});
    // All items are detached before the first object is destroyed, when doomed goes out of scope.
    for (const auto& object : doomed) object->leaveScene();
}

}  // namespace varuno
