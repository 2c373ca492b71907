/*
 * Runs the whole desktop platform offscreen for tests, with a clock that moves only when told to
 * and a folder that can hold, fail or cut off changes. Gestures, keys and wheel turns become Qt
 * events sent directly to the window's surface, after content positions are scaled to its pixels.
 * Background work runs on another thread, so most methods that look at or alter the folder finish
 * that work first. Held writes are the exception: finishing then would block until they are
 * released. A power cycle replaces the platform but keeps clock and folder, so stored files carry
 * over.
 */
#include "support/Handset.h"

#include <QAbstractButton>
#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QWheelEvent>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <optional>
#include <stdexcept>
#include <thread>
#include <tuple>
#include <utility>

#include "platform/desktop/Conversions.h"
#include "platform/desktop/Window.h"
#include "support/HomeOfItsOwn.h"

// The system's font library keeps a few blocks that the leak checker cannot trace.
extern "C" const char* __lsan_default_suppressions() {  // NOLINT(bugprone-reserved-identifier)
    return "leak:libfontconfig";
}

extern "C" const char* __lsan_default_options() {  // NOLINT(bugprone-reserved-identifier)
    // Keeps the leak checker from printing a table of the suppressions it matched.
    return "print_suppressions=0";
}

namespace varuno::test {
namespace {

constexpr int movesPerDrag = 20;
// Qt counts wheel rotation in eighths of a degree, and a usual notch is 15 degrees: 15 * 8 = 120.
constexpr int stepsPerNotch = 120;

// The offscreen platform warns of what it cannot do; anything worse, a missing image say, is a fault.
void failOnSeriousMessage(QtMsgType type, const QMessageLogContext& /*context*/, const QString& message) {
    if (type != QtCriticalMsg && type != QtFatalMsg) return;
    std::fprintf(stderr, "%s\n", qPrintable(message));
    std::abort();
}

// Runs once per process, as later handsets find the application in place. The environment has to
// be set before QApplication is built, which picks its platform plugin there. QApplication keeps
// referring to argc and argv, hence the statics.
void startQt() {
    if (QApplication::instance()) return;
    moveIntoAHomeOfItsOwn();
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qunsetenv("QT_QPA_PLATFORMTHEME");
    qInstallMessageHandler(failOnSeriousMessage);
    static int argc = 1;
    static char name[] = "varuno-test";
    static char* argv[] = {name};
    // Never destroyed: it must outlive every static of Qt's own.
    new QApplication(argc, argv);
}

// Objects given to deleteLater wait for an event loop to take control back, and processEvents
// leaves them alone, so their deletion has to be asked for explicitly.
void deleteWhatWasLeftForLater() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void sendKey(QWidget& widget, int key, const QString& text = {}) {
    QKeyEvent event(QEvent::KeyPress, key, Qt::NoModifier, text);
    QApplication::sendEvent(&widget, &event);
}

}  // namespace

// The order of the bases matters: the directory must exist before Documents receives its path, and
// is removed only after Documents is gone.
class Handset::Folder : private QTemporaryDir, public Documents {
public:
    // In the home, which is removed however the process ends.
    Folder()
        : QTemporaryDir(QString::fromStdString((homeOfItsOwn() / "varuno-test-XXXXXX").string())),
          Documents(path().toStdString()) {}

    // The failure is looked up after the wait, so one set while a write is held applies to that
    // very write. A write that fails this way does not use up one of changesLeft.
    std::error_code write(std::string_view name, std::string_view bytes) override {
        waitWhileHeld();
        if (const auto error = failure()) return error;
        return isAlive() ? Documents::write(name, bytes) : killed;
    }
    std::error_code rename(std::string_view from, std::string_view to) override {
        return isAlive() ? Documents::rename(from, to) : killed;
    }
    std::error_code remove(std::string_view name) override {
        return isAlive() ? Documents::remove(name) : killed;
    }
    std::error_code flush() override { return isAlive() ? Documents::flush() : killed; }
    // Reads are not counted as changes and still work after a kill.
    std::error_code read(std::string_view name, std::string& bytes) const override {
        return name == unreadable ? readFailure : Documents::read(name, bytes);
    }

    bool isHolding() const {
        const std::scoped_lock lock(mutex_);
        return isHolding_;
    }
    void hold() {
        const std::scoped_lock lock(mutex_);
        isHolding_ = true;
        // Forgets a write held earlier, which would otherwise let waitForAHeldWrite return at
        // once.
        isWriteHeld_ = false;
    }
    // Blocks until a background write arrives during a hold, so the test must already have caused
    // one.
    void waitForAHeldWrite() {
        std::unique_lock lock(mutex_);
        changed_.wait(lock, [this] { return isWriteHeld_; });
    }
    void release() {
        {
            const std::scoped_lock lock(mutex_);
            isHolding_ = false;
        }
        changed_.notify_all();
    }

    // Set while a write is held, and so read by the background under the lock.
    std::error_code failure() const {
        const std::scoped_lock lock(mutex_);
        return failure_;
    }
    void fail(std::error_code error) {
        const std::scoped_lock lock(mutex_);
        failure_ = error;
    }

    // These four have no lock. failReads, killAfter, wasKilled and revive finish the background
    // before they touch them.
    std::string unreadable;
    std::error_code readFailure;
    // Empty means no limit.
    std::optional<std::size_t> changesLeft;
    bool wasKilled = false;

private:
    // The main thread's own writes, as at the close, go through: it would wait for itself.
    void waitWhileHeld() {
        if (std::this_thread::get_id() == mainThread_) return;
        std::unique_lock lock(mutex_);
        // Without a hold this stays false and the wait below ends immediately. Both the test and
        // the held write wait on changed_, each for its own condition, so every notification goes
        // to all.
        isWriteHeld_ = isHolding_;
        changed_.notify_all();
        changed_.wait(lock, [this] { return !isHolding_; });
    }

    // Counts writes, renames, removals and flushes alike. With changesLeft at 2, two changes pass;
    // the third is refused and sets wasKilled, and so is each one after it until the limit is
    // lifted.
    bool isAlive() {
        if (!changesLeft) return true;
        if (*changesLeft > 0) return --*changesLeft, true;
        wasKilled = true;
        return false;
    }

    const std::error_code killed = std::make_error_code(std::errc::io_error);
    // The thread that builds the folder, which is the one that constructs the Handset.
    const std::thread::id mainThread_ = std::this_thread::get_id();
    mutable std::mutex mutex_;
    std::condition_variable changed_;
    bool isHolding_ = false;
    bool isWriteHeld_ = false;
    std::error_code failure_;
};

Handset::Handset(const Display& display, std::string storeName)
    : display_(display), grid_(display), storeName_(std::move(storeName)) {
    // Must come before the folder, which is created inside the home that startQt moves into.
    startQt();
    folder_ = std::make_unique<Folder>();
    // The background's work takes no time either: a job begun at a wake is done by the next one.
    clock_.beforeEachWake([this] { keepInStep(); });
    powerCycle();
}

// Defined here because destroying folder_ needs the complete Folder.
Handset::~Handset() = default;

void Handset::powerCycle() {
    // Destroys the old platform first. Assigning the new one directly would build it while the old
    // one still used the same folder and clock.
    platform_.reset();
    platform_ = std::make_unique<Platform>(Device{display_, clock_, *folder_, storeName_}, "Varuno");
    // One pixel per content unit.
    window().resize(toQt(display_.contentBox()).size().toSize());
    paint();
}

QWidget& Handset::window() const {
    return stage().window();
}

void Handset::wait(Milliseconds duration) {
    clock_.advance(duration);
    // Finishes jobs begun at the last wake, which no further wake would follow up.
    keepInStep();
    deleteWhatWasLeftForLater();
}

// Does nothing during a hold, since finish would wait for the held write and block the test.
void Handset::keepInStep() const {
    if (isInStep_ && !folder_->isHolding()) platform_->background().finish();
}

void Handset::holdBackgroundWrites() {
    folder_->hold();
}

void Handset::waitForAHeldWrite() {
    folder_->waitForAHeldWrite();
}

void Handset::releaseBackgroundWrites() {
    folder_->release();
}

// Cut short as the handset goes, so that a long delay holds up only a test that waits for it.
void Handset::releaseBackgroundWritesIn(Milliseconds delay) {
    // Nothing notifies the condition and its predicate stays false, so the wait ends by the delay
    // or by a stop request, and the release follows in either case. Assigning a new thread stops
    // and joins the previous one, which releases at once.
    releaser_ = std::jthread([this, delay](const std::stop_token& stop) {
        std::mutex mutex;
        std::condition_variable_any never;
        std::unique_lock lock(mutex);
        never.wait_for(lock, stop, delay, [] { return false; });
        releaseBackgroundWrites();
    });
}

// Only the press checks for an alert, so a gesture under way can still be moved and released if
// one opens.
void Handset::press(double x, double y) {
    if (const auto open = alert()) throw std::logic_error("An alert is in the way: " + open->message);
    finger_ = toContent(x, y);
    sendMouse(QEvent::MouseButtonPress);
}

void Handset::moveTo(double x, double y) {
    finger_ = toContent(x, y);
    sendMouse(QEvent::MouseMove);
}

void Handset::release() {
    sendMouse(QEvent::MouseButtonRelease);
}

// Qt wants the button that caused the event, which is none for a move, and the buttons down after
// it, which is none for a release.
void Handset::sendMouse(int type) {
    const auto button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
    const auto held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    const QPointF at = toQt(finger_) * stage().window().scale();
    QMouseEvent event(static_cast<QEvent::Type>(type), at, at, button, held, Qt::NoModifier);
    QApplication::sendEvent(&stage().window().surface(), &event);
}

void Handset::tap(double x, double y) {
    press(x, y);
    release();
    settle();
}

// Each wait precedes its move, so the finger is released without a pause at the end. From x = 0 to
// 100 in 200 ms, it moves by 5 every 10 ms and ends at 100.
void Handset::drag(Point from, Point to, Milliseconds duration) {
    press(from.x, from.y);
    for (int move = 1; move <= movesPerDrag; ++move) {
        wait(duration / movesPerDrag);
        const Point point = from + (to - from) * (static_cast<double>(move) / movesPerDrag);
        moveTo(point.x, point.y);
    }
    release();
    settle();
}

// Positive notches turn the wheel towards the user: 2 notches give an angle of -240.
void Handset::turnWheel(double x, double y, int notches) {
    const QPointF at = toQt(toContent(x, y)) * stage().window().scale();
    QWheelEvent event(at, at, {}, {0, -notches * stepsPerNotch}, Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    QApplication::sendEvent(&stage().window().surface(), &event);
}

// Replaces the field's text through key events, so that the field reacts as it does to a user's
// typing. An empty text just clears it.
void Handset::type(double x, double y, std::string_view text) {
    const QPoint at = (toQt(toContent(x, y)) * stage().window().scale()).toPoint();
    auto* edit = qobject_cast<QLineEdit*>(stage().window().surface().childAt(at));
    if (!edit) throw std::logic_error("No field at " + std::to_string(x) + ", " + std::to_string(y));
    edit->setFocus();
    edit->selectAll();
    sendKey(*edit, Qt::Key_Backspace);
    const QString characters = toQt(text);
    // A long text comes as if pasted.
    if (characters.size() > 100) return edit->insert(characters);
    // Goes by code points, so a character outside the basic plane, which takes two UTF-16 units,
    // arrives as one key press.
    for (const char32_t character : characters.toUcs4())
        sendKey(*edit, Qt::Key_unknown, QString::fromUcs4(&character, 1));
}

std::vector<Seen> Handset::fields() const {
    std::vector<Seen> seen;
    const double scale = stage().window().scale();
    for (const auto* edit : stage().window().surface().findChildren<QLineEdit*>()) {
        if (!edit->isVisible()) continue;
        const Point from = grid_.unitsOf(Point{1.0 * edit->x(), 1.0 * edit->y()} * (1 / scale));
        // unitsOf converts positions, not lengths, so the size is measured as the point that far
        // from the grid's origin.
        const Point size =
            grid_.unitsOf(grid_.origin() + Point{1.0 * edit->width(), 1.0 * edit->height()} * (1 / scale));
        seen.push_back({.text = edit->text().toStdString(),
                        .box = {from.x, from.y, size.x, size.y},
                        .placeholder = edit->placeholderText().toStdString()});
    }
    return seen;
}

// Returns a copy, which stays valid once the alert has closed.
std::optional<Alert> Handset::alert() const {
    const Alert* current = platform_->alerts().current();
    return current ? std::optional{*current} : std::nullopt;
}

Alert Handset::answer(std::string_view button) {
    Alert answered = pressAlertButton(button);
    settle();
    return answered;
}

// Takes its copy of the alert before the click, which may close it. Unlike answer, it does not let
// things settle afterwards.
Alert Handset::pressAlertButton(std::string_view button) {
    const auto open = alert();
    if (!open) throw std::logic_error("No alert to answer with " + std::string(button));
    for (const auto* box : window().findChildren<QMessageBox*>()) {
        for (QAbstractButton* candidate : box->buttons()) {
            if (!box->isVisible() || candidate->text() != toQt(button)) continue;
            candidate->click();
            deleteWhatWasLeftForLater();
            // Returns straight away, as the deletion may have freed boxes in the lists being
            // walked.
            return *open;
        }
    }
    throw std::logic_error("No button " + std::string(button) + " under: " + open->message);
}

void Handset::paint() {
    // The scene first gathers its changes, and only then asks for a repaint.
    for (int turn = 0; turn < 3; ++turn) QApplication::processEvents();
}

void Handset::screenshot(const std::filesystem::path& file) const {
    if (!window().grab().save(toQt(file.native()))) throw std::runtime_error("Cannot write " + file.string());
}

Colour Handset::colourAt(double x, double y) const {
    const QPoint at = (toQt(toContent(x, y)) * stage().window().scale()).toPoint();
    const QColor pixel = stage().window().surface().grab({at, QSize(1, 1)}).toImage().pixelColor(0, 0);
    return rgb(pixel.red(), pixel.green(), pixel.blue());
}

Documents& Handset::documents() const {
    return *folder_;
}

// Finishes pending writes so that their result is seen. A failed read gives an empty string, so a
// missing file looks the same as an empty one.
std::string Handset::file(std::string_view name) const {
    platform_->background().finish();
    std::string bytes;
    return documents().read(name, bytes) ? "" : bytes;
}

void Handset::putFile(std::string_view name, std::string_view bytes) const {
    platform_->background().finish();
    std::ignore = folder_->remove(name);
    // The qualified call goes past Folder's own write, and so past any hold, set failure or limit
    // on changes.
    std::ignore = folder_->Documents::write(name, bytes);
}

// Affects one name at a time; a further call replaces the earlier one.
void Handset::failReads(std::string_view name, std::error_code error) {
    platform_->background().finish();
    folder_->unreadable = name;
    folder_->readFailure = error;
}

void Handset::failWrites(std::error_code error) {
    // During a hold the error is set without finishing, and the held write meets it on its
    // release. Otherwise earlier writes are completed first and escape it.
    if (!folder_->isHolding()) platform_->background().finish();
    folder_->fail(error);
}

void Handset::killAfter(std::size_t changes) {
    // Only changes made from here on should count. With 0, the very next one is refused.
    platform_->background().finish();
    folder_->changesLeft = changes;
    folder_->wasKilled = false;
}

bool Handset::wasKilled() const {
    // Pending changes must run first, as one of them may be the one refused.
    platform_->background().finish();
    return folder_->wasKilled;
}

// Lifts the limit but leaves wasKilled as it is until the next killAfter.
void Handset::revive() {
    platform_->background().finish();
    folder_->changesLeft.reset();
}

}  // namespace varuno::test
