/*
 * Plays a user who does things at random, one deed for each call of act. A weighted draw picks the
 * deed, which looks for its target among what the phone shows and falls back on a simpler one when
 * there is none: typing without a field becomes a tap. Alerts are dealt with before any draw.
 * goHome is the orderly way out of wherever the deeds have led, and openAMenuRow starts from
 * there.
 */
#include "Monkey.h"

#include <QFileDialog>
#include <array>
#include <string>

namespace varuno::test {
namespace {

// Covers names that are empty or blank, have spaces around them, look like markup, take several
// bytes a character, or need escaping in JSON.
constexpr std::array oddNames{"",          "  ",       "1",           "2",
                              " Anatomy ", "<b>x</b>", "Cœur é 数学", "\"quoted\" \\ name"};
// The last is 2 to the power of 32 plus 1, which would turn into 1 if cut to 32 bits.
constexpr std::array oddNumbers{"",   "0",  "00",   "07",    "13",    "29",
                                "31", "60", "2100", "10000", "10001", "4294967297"};
constexpr std::array topics{"Anatomy", "Biology", "Chemistry", "Law"};
constexpr std::array pauses{0ms, 5ms, 10ms, 100ms, 160ms, 700ms, 700ms, 700ms, 700ms, 700ms, 700ms, 700ms};
// The first of these on screen leads one step towards the home page.
constexpr std::array waysOut{"Tick to finish tuto.png", "Arrow 2.png", "Cancel", "Annuler", "OK"};
constexpr Point backArrow{65, 75};
constexpr Point nowhereInParticular{1070, 1215};
// Ends the search when the steps lead round in a circle.
constexpr int longestWayHome = 40;
// Tells the fields apart by width alone: wider ones are given names, the others numbers.
constexpr double widestNumberField = 500;

}  // namespace

void Monkey::act() {
    struct Deed {
        int weight;
        void (Monkey::*perform)();
    };
    // The weights add up to 1000, to match the draw from 0 to 999. Raising one means lowering
    // another, or the last deeds become rarer.
    static constexpr std::array<Deed, 10> deeds{{{580, &Monkey::tapSomething},
                                                 {100, &Monkey::tapAnywhere},
                                                 {15, &Monkey::openAMenuRow},
                                                 {80, &Monkey::drag},
                                                 {20, &Monkey::turnWheel},
                                                 {40, &Monkey::typeAnything},
                                                 {120, &Monkey::fillInPlausibly},
                                                 {35, &Monkey::wait},
                                                 {7, &Monkey::changeDate},
                                                 {3, &Monkey::restart}}};
    if (phone_.alert()) return oneIn(30) ? changeDate() : answerAlert();
    if (auto* shareSheet = phone_.window().findChild<QFileDialog*>()) shareSheet->close();
    int draw = between(0, 999);
    for (const Deed& deed : deeds) {
        // Takes off weights until the draw falls below 0: 600 becomes 20 after the first deed and
        // -80 after the second, so tapAnywhere is performed.
        if ((draw -= deed.weight) < 0) return (this->*deed.perform)();
    }
}

bool Monkey::goHome() {
    for (int step = 0; step < longestWayHome; ++step) {
        phone_.settle();
        if (phone_.alert()) {
            answerAlert();
        } else if (showsRestartNotice()) {
            restart();
        } else if (isHome()) {
            return true;
        } else if (!phone_.alert()) {
            // Asked again because isHome switches pages, which may have raised an alert; the next
            // round answers it.
            stepBack();
        }
    }
    return false;
}

// Pictures, labels and the rows beside them, the topmost most often.
void Monkey::tapSomething() {
    if (showsRestartNotice()) return restart();
    std::vector<Seen> targets = oneIn(3) ? phone_.images() : phone_.texts();
    // Drops what lies at the top of the screen three times out of four, so that the deeds do not
    // keep leaving the page.
    std::erase_if(targets, [this](const Seen& seen) { return seen.box.bottom() < 150 && !oneIn(4); });
    if (targets.empty()) return tapAnywhere();
    const int last = static_cast<int>(targets.size()) - 1;
    // One time in three only the last four are drawn from: with ten targets, those from 6 to 9.
    const Point at = targets.at(between(oneIn(3) ? std::max(0, last - 3) : 0, last)).centre();
    // Now and then keeps the height but moves to the left, to hit the row that the target stands
    // in.
    touch(oneIn(6) ? Point{125, at.y} : at);
}

void Monkey::tapAnywhere() {
    touch(anywhere());
}

void Monkey::openAMenuRow() {
    // Being stuck is a failure of the app under test, not something to pass over.
    if (!goHome()) throw std::logic_error("No way back to the home page");
    phone_.showPage(static_cast<HomePage>(between(0, 2)));
    if (oneIn(3)) return;
    phone_.open(static_cast<MenuRow>(oneIn(3) ? 0 : between(0, 9)));
}

void Monkey::drag() {
    Point finger = anywhere();
    if (oneIn(5)) finger.x = between(0, 60);
    phone_.press(finger.x, finger.y);
    for (int moves = between(1, 6); moves > 0; --moves) {
        phone_.wait(Milliseconds{between(0, 200)});
        // The factor 1.0 makes doubles of the drawn integers, which braces would refuse to convert
        // by themselves.
        finger = finger + Point{1.0 * between(-300, 300), 1.0 * between(-200, 200)};
        phone_.moveTo(finger.x, finger.y);
    }
    phone_.release();
    wait();
}

void Monkey::turnWheel() {
    const Point at = anywhere();
    phone_.turnWheel(at.x, at.y, between(-5, 5));
}

void Monkey::typeAnything() {
    const auto fields = phone_.fields();
    if (fields.empty()) return tapSomething();
    const Seen field = oneOf(fields);
    if (!Box{0, 0, Grid::width, Grid::height}.contains(field.centre())) return;
    // A text of 10,000 characters, far more than a user would type, now and then goes into
    // whichever field was drawn.
    if (oneIn(40)) return phone_.type(field, std::string(10'000, oneIn(2) ? '0' : 'w'));
    phone_.type(field, field.box.width > widestNumberField ? oneOf(oddNames) : oneOf(oddNumbers));
}

// So that changes are often accepted: a recent date, a slot that ends after its start, a small J.
void Monkey::fillInPlausibly() {
    const auto fields = phone_.fields();
    if (fields.empty()) return tapSomething();
    const DateParts date = addDays(phone_.today(), -between(0, 4));
    const int hour = between(7, 12);
    std::vector<int> numbers{date.day, date.month, date.year};
    // Four fields are taken for a time slot. Starting at 9 with no hours added, it begins by 9:30
    // and ends at 9:30 or later.
    if (fields.size() == 4) numbers = {hour, between(0, 30), hour + between(0, 3), between(30, 59)};
    if (fields.size() == 1) numbers = {between(0, oneIn(2) ? 5 : 200)};
    std::size_t next = 0;
    for (const Seen& field : fields) {
        if (!Box{0, 0, Grid::width, Grid::height}.contains(field.centre())) return;
        const bool isTopic = &field == &fields.front() && (fields.size() > 1 || oneIn(2));
        const std::string name = isTopic ? oneOf(topics) : "Name " + std::to_string(between(1, 60));
        // next moves on only for narrow fields, so a name field in between does not use up a
        // number. The remainder starts the numbers over when there are more fields than numbers.
        phone_.type(field, field.box.width > widestNumberField
                               ? name
                               : std::to_string(numbers[next++ % numbers.size()]));
    }
    if (const auto oks = phone_.findAll("OK"); !oks.empty() && !oneIn(3)) touch(oks.back().centre());
}

void Monkey::wait() {
    phone_.wait(oneOf(pauses));
}

void Monkey::changeDate() {
    constexpr std::array steps{1, 1, 1, 1, 1, 2, 9, 400, -1, -400};
    const DateParts date = addDays(phone_.today(), oneOf(steps));
    // A real device has no 29 February 2100.
    if (date.year < 2100) phone_.setDate(date);
}

void Monkey::restart() {
    phone_.launch();
    wait();
}

// One time in five the finger stays down for a pause, which makes a long press of the tap.
void Monkey::touch(Point at) {
    phone_.press(at.x, at.y);
    if (oneIn(5)) wait();
    phone_.release();
    wait();
}

void Monkey::answerAlert() {
    // Needs an open alert: value() throws without one.
    phone_.pressAlertButton(oneOf(phone_.alert().value().buttons));
    wait();
}

bool Monkey::showsRestartNotice() const {
    return std::ranges::any_of(phone_.texts(), [](const Seen& seen) {
        return seen.text.starts_with("Please restart") || seen.text.starts_with("Merci de redémarrer");
    });
}

// The tabs answer.
bool Monkey::isHome() {
    // The picture alone does not prove it, so both tabs are tried and the title has to follow. A
    // successful check leaves the work of the day on show.
    if (!phone_.shows("Deploy.png")) return false;
    phone_.showPage(HomePage::Planning);
    if (phone_.alert() || phone_.title() != "Planning") return false;
    phone_.showPage(HomePage::WorkOfTheDay);
    return !phone_.alert() && phone_.title() != "Planning";
}

void Monkey::stepBack() {
    if (auto* shareSheet = phone_.window().findChild<QFileDialog*>()) shareSheet->close();
    // A time slot that is refused keeps its row open until a field is emptied.
    if (const auto fields = phone_.fields(); fields.size() == 4) phone_.type(fields[0], "");
    // Takes only the first way that is on screen, so the order of waysOut decides.
    for (const std::string_view way : waysOut) {
        if (!phone_.shows(way)) continue;
        phone_.tap(oneOf(phone_.findAll(way)).centre());
        break;
    }
    // Leaves an alert for goHome to answer. At home it taps an empty spot, as there is no page to
    // go back from.
    if (!phone_.alert()) phone_.tap(phone_.shows("Deploy.png") ? nowhereInParticular : backArrow);
}

}  // namespace varuno::test
