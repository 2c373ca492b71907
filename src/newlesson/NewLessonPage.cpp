#include "newlesson/NewLessonPage.h"

#include "platform/Shape.h"

namespace varuno::newlesson {

NewLessonPage::NewLessonPage(Group& newLessonGroup, const Context& context, Action)
    : View(newLessonGroup, context) {
    shell_.listenForSwipes(addRectangle(*this, grid_.safeArea()), HomeScreen::NewLesson, nullptr);
}

void NewLessonPage::forTimer() {}
void NewLessonPage::removeFields() {}
void NewLessonPage::relabel() {}

}  // namespace varuno::newlesson
