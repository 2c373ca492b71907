/*
 * Opens a fresh menu screen through the shell for each way in and adds the view that fills it.
 * Where the user can change something, the shell also checks the stored date between those two
 * steps. The search results have no view class of their own: a list goes straight onto the screen.
 */
#include "browser/Screens.h"

#include "browser/DatesScreen.h"
#include "browser/LessonEditor.h"
#include "browser/LessonsScreen.h"
#include "browser/ScreenList.h"
#include "browser/TopicChooser.h"
#include "browser/TopicsScreen.h"
#include "common/TopicBoxes.h"
#include "store/DueLessons.h"

namespace varuno::browser {
namespace {

constexpr TopicBoxesLook searchResultsLook{.firstTitleY = 225, .titleFont = FontSize::size65};

Group& openGuardedScreen(const Context& context) {
    Group& screen = context.shell.openMenuScreen();
    context.shell.checkStoredDate();
    return screen;
}

}  // namespace

void allTheLessons(const Context& context) {
    openGuardedScreen(context).add<TopicsScreen>(context);
}

void allTheLessonsToModify(const Context& context, std::size_t topicNumber) {
    openGuardedScreen(context).add<LessonsScreen>(context, topicNumber);
}

void modifyLesson(const Context& context, LessonPlace place) {
    openGuardedScreen(context).add<LessonEditor>(context, place);
}

void viewAllDates(const Context& context) {
    context.shell.openMenuScreen().add<TopicChooser>(context);
}

void showDates(const Context& context, std::size_t topicNumber) {
    context.shell.openMenuScreen().add<DatesScreen>(context, topicNumber);
}

void allTheLessons2(const Context& context) {
    const ScrollView& list = addScreenList(context.shell.openMenuScreen(), context.grid);
    // The boxes go into the list's content, so they scroll with it. The search runs once per call,
    // so another date needs a new call.
    drawTopicBoxes(list.content(), context, searchLessons(context.myData.work), searchResultsLook);
}

}  // namespace varuno::browser
