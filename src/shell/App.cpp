/*
 * Starts the app and links its layers, saved data, date guard and home pages. Once the files are
 * loaded, startDispatch has broken lists repaired, then the stored day settled, and
 * checkEverythingOut goes on to the first run or the loading overlay. Both of these end in
 * buildHome, which creates home_; until then home_ is null, and the date guard's callbacks use
 * that to tell a start from a running app.
 */
#include "shell/App.h"

#include <utility>

#include "common/Overlays.h"
#include "common/Palette.h"
#include "newlesson/ColourPicker.h"
#include "shell/FirstRun.h"
#include "shell/ListRepairScreen.h"
#include "store/ListRepair.h"

namespace varuno::shell {

DesktopApp::Start App::readAhead(Documents& documents) {
    auto storage = std::make_shared<Storage>(documents);
    storage->readAhead();
    // The storage is moved out into the app, so the returned start can serve only one call.
    return [storage](Platform& platform) { return std::make_shared<App>(platform, std::move(*storage)); };
}

App::App(Platform& platform, Storage storage)
    : context_{platform, myData_, *this, Grid(platform.stage().display())},
      layers_(platform.stage().root(), context_.grid.origin()),
      saver_(context_, std::move(storage)),
      dateGuard_(context_, layers_.overlays, {[this] { afterRollover(); }, [this] { afterWrongDate(); }}) {
    // Also behind the alert of a start that cannot read its files.
    platform.stage().setBackground(palette::background);
    // After a failed load nothing more is built: home_ stays null and no dispatch begins.
    if (!saver_.load()) return;
    // Each start selects the first list again, whichever was selected before, and saves that
    // choice. There must be at least one list by now.
    myData_.selectedList.name = myData_.listOfJs.front().name;
    saver_.save(File::selectedList);
    drawSafeAreaBars(layers_.titleBar, context_.grid);
    startDispatch();
}

App::~App() {
    layers_.all.remove();
}

void App::refreshAfterChange(PageSet pages) {
    // Needs home_, so it may be called only after buildHome.
    if (checkStoredDate()) home_->pages().rebuildHomePages(pages);
}

void App::behindBusyOverlay(const Lifetime& owner, Action work) {
    Group& overlay = updatingDataOverlay(layers_.overlays, context_);
    overlay.timers().after(busyDelay, overlay.lifetime(),
                           [&overlay, watch = owner.watch(), run = std::move(work)] {
                               // First, so that a colour picker opened by the work does not capture it.
                               overlay.remove();
                               // The owner may have gone during the delay. The work is then
                               // dropped, though the overlay is removed all the same.
                               if (!watch.expired()) run();
                           });
}

Group& App::aboveTitleBar(Object& owner) {
    Group& group = layers_.covers.add();
    group.removeWith(owner);
    return group;
}

Group& App::abovePages() {
    return layers_.pages.add();
}

void App::pickColour(PickerButtons buttons, const Lifetime& owner, ColourListener listener) {
    layers_.covers.add<newlesson::ColourPicker>(
        context_, buttons,
        [watch = owner.watch(), picked = std::move(listener)](std::optional<Colour> colour) {
            // A colour picked after the owner has gone reaches nobody, as the listener may refer
            // to it.
            if (!watch.expired()) picked(colour);
        });
}

void App::listenForSwipes(Object& surface, HomeScreen screen, ScrollView* list) {
    home_->listenForSwipes(surface, screen, list);
}

void App::startDispatch() {
    // The repair calls back here, so the lists are checked again before the date is looked at.
    if (needsListRepair(myData_.work))
        return repairLists(layers_.covers, context_, [this] { startDispatch(); });
    if (dateGuard_.storedDay() != StoredDayIs::Today) return dateGuard_.updateWFT();
    checkEverythingOut();
}

void App::checkEverythingOut() {
    // Checked here too, since afterRollover comes straight to this method during a start.
    if (dateGuard_.storedDay() == StoredDayIs::Later) return dateGuard_.wrongDateAlert();
    if (myData_.work.firstTime.isTrue()) {
        layers_.covers.add<FirstRun>(context_, [this] { buildHome(HomePage::WorkOfTheDay); });
        return;
    }
    Group& overlay = loadingOverlay(layers_.overlays, context_);
    overlay.timers().after(loadingDelay, overlay.lifetime(), [this, &overlay] {
        displayEverythingFunction();
        // After the turn in which the new-lesson page gets its fields.
        overlay.timers().after(0ms, overlay.lifetime(), [&overlay] { overlay.remove(); });
    });
}

void App::displayEverythingFunction() {
    const PositionOfButtonsRecord& start = myData_.positionOfButtons;
    buildHome(start.homePage == StartPage::Planning ? HomePage::Planning : HomePage::WorkOfTheDay);
    // A missing position becomes -1, which fails the range check and leaves the underline where
    // buildHome put it. Both ends count: with a width of 360, 0 and 360 are accepted and 361 is
    // not.
    const double myXBar = start.homePageX.value_or(-1);
    if (myXBar >= 0 && myXBar <= context_.grid.generalWidth()) home_->pager().tabBar().putUnderlineAt(myXBar);
}

void App::buildHome(HomePage start) {
    home_ = std::make_unique<Home>(context_, layers_, dateGuard_, saver_, start);
    // Must follow the assignment: calls such as listenForSwipes go through home_, which does not
    // yet point to the new Home while that is being constructed.
    home_->pages().rebuildHomePages(PageSet::AllThreePages);
}

void App::afterRollover() {
    // With the pages already up they are rebuilt in place; during a start, the remaining checks
    // carry on instead.
    if (home_) return home_->rebuildAfterRollover();
    checkEverythingOut();
}

void App::afterWrongDate() {
    if (home_) home_->pages().coverNewLessonPage();
}

}  // namespace varuno::shell
