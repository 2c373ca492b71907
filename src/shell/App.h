// The app: it owns the store and the screen's layers, starts up, and is the shell that the screens see.
#pragma once

#include <memory>

#include "platform/Desktop.h"

#include "shell/DateGuard.h"
#include "shell/Home.h"
#include "shell/Layers.h"
#include "shell/Saver.h"

namespace varuno::shell {

class App final : public Shell {
public:
    // Reads the files, on whichever thread calls it, and gives what starts the app on them, once.
    static DesktopApp::Start readAhead(Documents& documents);

    explicit App(Platform& platform) : App(platform, Storage(platform.documents())) {}
    App(Platform& platform, Storage storage);
    App(const App&) = delete;
    App& operator=(const App&) = delete;
    ~App() override;

    const Context& context() const { return context_; }

    void save(Files files) override { saver_.save(files); }
    void saveNumberOfPixelsBottom(double number) override { saver_.saveNumberOfPixelsBottom(number); }
    bool checkStoredDate() override { return dateGuard_.checkStoredDate(); }
    bool isUpdating() const override { return dateGuard_.isUpdating(); }
    void refreshAfterChange(PageSet pages) override;
    void behindBusyOverlay(const Lifetime& owner, Action work) override;
    Group& openMenuScreen() override { return home_->menu().openMenuScreen(); }
    Group& aboveTitleBar(Object& owner) override;
    Group& abovePages() override;
    void pickColour(PickerButtons buttons, const Lifetime& owner, ColourListener listener) override;
    void listenForSwipes(Object& surface, HomeScreen screen, ScrollView* list) override;

private:
    void startDispatch();
    void checkEverythingOut();
    void displayEverythingFunction();
    void buildHome(HomePage start);
    void afterRollover();
    void afterWrongDate();

    MyData myData_;
    Context context_;
    Layers layers_;
    Saver saver_;
    DateGuard dateGuard_;
    // Absent until the start-up is through.
    std::unique_ptr<Home> home_;
};

}  // namespace varuno::shell
