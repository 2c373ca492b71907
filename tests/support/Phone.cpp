/*
 * Starts, ends and restarts the real app on the handset, and turns named pages and menu rows into
 * taps at fixed design positions. Each launch after the first destroys the running app before the
 * power cycle, so its closing saves are on the disk for the next one to read. Shortcuts that
 * change the store go through the running app's data, a full save and a restart.
 */
#include "support/Phone.h"

#include <array>
#include <stdexcept>

#include "shell/App.h"
#include "store/TopicEdits.h"
#include "store/json/Json.h"
#include "support/Records.h"

namespace varuno::test {
namespace {

constexpr std::array tabXs{180, 540, 900};
constexpr double tabY = 220;
// Indexed by the value of the menu row, so the order must match that enum; at() throws beyond the
// tenth.
constexpr std::array rowYs{240, 430, 570, 760, 900, 1090, 1230, 1420, 1610, 1800};
constexpr Point insideTheTitle{205, 75};
constexpr std::array<ColourFractions, 5> topicColours{
    {{0.85, 0.2, 0.3}, {0.1, 0.45, 0.85}, {0.55, 0.25, 0.75}, {0.05, 0.6, 0.55}, {0.85, 0.45, 0.1}}};

void markHintsSeen(WorkRecord& work) {
    for (Flag* hint : {&work.showInModifyJ, &work.tuto1WFT, &work.tuto11WFT, &work.tuto2WFT, &work.tutoNL,
                       &work.tutoPlanning1, &work.firstTimeCreate, &work.firstTimeCreate2}) {
        *hint = false;
    }
}

}  // namespace

Phone::Phone(const PhoneSetup& setup) : Handset(setup.display, setup.storeName) {
    restart();
    if (setup.experience == Experience::FirstStart) return;
    // Needs the app started above, as it edits that app's data, and then starts it a second time.
    prepare([&](MyData& data) {
        data.work.setLanguage(setup.language);
        data.work.firstTime = data.work.showConditions = false;
        if (setup.experience == Experience::Regular) markHintsSeen(data.work);
    });
}

// A test that fails with the background's writes held, or throws, would otherwise wait for the held write
// for good as the app closes.
Phone::~Phone() {
    // Runs before app_ is destroyed, as members go after this body.
    releaseBackgroundWrites();
}

void Phone::launch() {
    if (app_) {
        app_.reset();
        powerCycle();
    }
    stage().runEvent([this] { app_ = std::make_unique<shell::App>(platform()); });
}

void Phone::restart() {
    launch();
    settle();
}

void Phone::restartAfterAKill() {
    // From here no change reaches the folder, so what the app saves while closing is lost. Writes
    // must work again before the new start, and launch() skips the power cycle because app_ is
    // already empty.
    killAfter(0);
    app_.reset();
    revive();
    powerCycle();
    restart();
}

bool Phone::end() {
    app_.reset();
    // Asked before the power cycle puts a blank window in place of the one the app ended on.
    const bool endsWell = !stage().endsInFailure();
    powerCycle();
    return endsWell;
}

void Phone::restartOn(DateParts date) {
    // The old app closes with the new date already on the clock.
    setDate(date);
    restart();
}

const Context& Phone::context() const {
    return app_->context();
}

MyData Phone::saved() const {
    MyData data;
    for (const File each : everyFile) {
        if (!fromJson(data, each, file(nameOf(each))))
            throw std::runtime_error(std::string(nameOf(each)) + " is damaged");
    }
    return data;
}

void Phone::prepare(const std::function<void(MyData&)>& change) {
    // Fetch myData() again afterwards, since the restart destroys the app that gave it.
    change(myData());
    app_->save(allFiles);
    restart();
}

void Phone::addLesson(std::string_view topic, std::string_view name, DateParts j0, std::size_t list) {
    prepare([&](MyData& data) { test::addLesson(data, topic, name, j0, list); });
}

void Phone::showPage(HomePage page) {
    tap(tabXs.at(indexOf(page)), tabY);
}

void Phone::tapRow(MenuRow row) {
    tap(shell::MenuPanel::width / 2, rowYs.at(static_cast<std::size_t>(row)));
}

void Phone::open(MenuRow row) {
    openMenu();
    tapRow(row);
}

void Phone::tapBackArrow() {
    tap(shell::TitleBar::buttonAt);
}

std::string Phone::title() const {
    for (const Seen& text : texts()) {
        if (text.box.contains(insideTheTitle)) return text.text;
    }
    return "";
}

void addLesson(MyData& myData, std::string_view topic, std::string_view name, DateParts j0,
               std::size_t list) {
    const auto [place, isInNewTopic] = learn(myData, topic, name, j0, list);
    // A known topic keeps its colour. New ones go round the five: topic number 7 takes 7 % 5 = 2,
    // the third.
    if (isInNewTopic)
        setTopicColour(myData, place.topicNumber, topicColours.at(place.topicNumber % topicColours.size()),
                       1);
}

}  // namespace varuno::test
