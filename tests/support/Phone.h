// The real app on a handset. A test reads like use: it taps, types, restarts, and looks at the screen and
// the files.
#pragma once

#include <functional>
#include <memory>

#include "common/Context.h"
#include "shell/HomePage.h"
#include "shell/MenuPanel.h"
#include "store/Calendar.h"
#include "support/Handset.h"

namespace varuno::shell {
class App;
}

namespace varuno::test {

using shell::HomePage;
using shell::MenuRow;

enum class Experience {
    // An empty documents folder: the first run's dialogs are on screen.
    FirstStart,
    // The first run is over, and every first-use hint is still to come.
    Beginner,
    // Every hint has been seen.
    Regular,
};

struct PhoneSetup {
    Language language = Language::English;
    Display display = plainDisplay;
    Experience experience = Experience::Regular;
    std::string storeName = "desktop";
};

inline DateParts daysAgo(int days) {
    return addDays(startDay, -days);
}

inline const DateParts tomorrow = addDays(startDay, 1);

class Phone : public Handset {
public:
    // Starts the app on `startDay`, and settles.
    explicit Phone(const PhoneSetup& setup = {});
    ~Phone() override;

    // Closes the app, which makes any save still waiting, and starts it again; launch() lets no time pass,
    // the others settle.
    void launch();
    void restart();
    void restartOn(DateParts date);
    // Ends the app as a kill would, with nothing of its closing on the disk, and starts it again.
    void restartAfterAKill();
    // Ends the app as an ending signal does, which makes any save still waiting, and tells whether the
    // process would end well, with nothing lost. restart() starts it again.
    bool end();

    // The running app's.
    const Context& context() const;
    MyData& myData() const { return context().myData; }
    // What the files hold.
    MyData saved() const;

    // A short cut past the screens: changes the store, saves all of it and restarts.
    void prepare(const std::function<void(MyData&)>& change);
    // The same for one lesson. The first list, "1", is due on J0+2, 4, 7, 12...; the second on J0+3, 10...
    void addLesson(std::string_view topic, std::string_view name, DateParts j0, std::size_t list = 0);

    // By real touches.
    void showPage(HomePage page);
    void openMenu() { tap("Deploy.png"); }
    void tapRow(MenuRow row);
    // Opens the menu and taps a row.
    void open(MenuRow row);
    void tapBackArrow();

    // Of the title bar; empty when there is none.
    std::string title() const;

private:
    std::unique_ptr<shell::App> app_;
};

// For prepare(): adds a lesson by the app's own rule, and gives a new topic a colour.
void addLesson(MyData& myData, std::string_view topic, std::string_view name, DateParts j0,
               std::size_t list = 0);

}  // namespace varuno::test
