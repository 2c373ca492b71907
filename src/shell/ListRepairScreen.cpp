/*
 * Goes through the lessons that have no list, one at a time, and attaches the list chosen for
 * each. The function at the end gathers those lessons and, if there are none, goes straight to the
 * closing step. Otherwise a full-screen view redraws itself for each lesson and runs that step
 * after the last one. The closing step finishes the repair, saves the lesson files and calls the
 * caller's action.
 */
#include "shell/ListRepairScreen.h"

#include <utility>

#include "common/Buttons.h"
#include "common/Fitting.h"
#include "common/Frames.h"
#include "common/ListChooser.h"
#include "shell/Texts.h"
#include "store/ListRepair.h"

namespace varuno::shell {
namespace {

constexpr Point titleAt{540, 200};
constexpr double titleHeight = 200;
constexpr Point topicAt{15, 430};
constexpr FitBox topicBox{1050, 73, 60};
constexpr Point lessonAt{100, 530};
constexpr FitBox lessonBox{800, 63, 50};
constexpr Box table{65, 665, 950, 550};
constexpr ListChooserLook chooserLook{.frame = table.grownBy(15), .view = table};
constexpr Point validateAt{540, 1400};
constexpr Size validateSize{300, 100};

// Needs at least one waiting lesson, because the constructor draws the first one at once;
// repairLists sees to that. While a page is up, shown_ is the index of its lesson in waiting_.
class ListRepairScreen : public View {
public:
    ListRepairScreen(Group& parent, const Context& context, std::vector<LessonPlace> waiting, Action onDone)
        : View(parent, context), waiting_(std::move(waiting)), onDone_(std::move(onDone)) {
        repairEverythingFunction();
    }

private:
    void repairEverythingFunction() {
        // Everything of the previous lesson goes, the blocker included, so the blocker is added
        // again, and first, to lie beneath the rest.
        clear();
        modalBlocker(*this, grid_, palette::background);
        addTitle();
        addNames(waiting_[shown_]);
        chooser_ = add<ListChooser>(context_, chooserLook, [this](std::size_t list) { choose(list); });
        // Has to follow the creation of the chooser, whose table it ticks. It also resets the
        // selection, so that the list picked for the previous lesson is not carried over to this
        // one.
        choose(0);
        addFlatButton(*this, context_,
                      {texts::confirm, grid_.at(validateAt), grid_.size(validateSize), FontSize::size50},
                      [this] { validateButtonFunction(); });
    }

    void addTitle() {
        fitWrappedText(addText(*this, {say(texts::selectAList), grid_.at(titleAt), font(FontSize::size70),
                                       palette::red, anchor::centre, grid_.generalWidth(), Align::Centre}),
                       grid_.y(titleHeight));
    }

    void addNames(LessonPlace place) {
        const TopicRecord& topic = myData_.work.topic.at(place.topicNumber);
        fitText(addText(*this, {topic.name, grid_.at(topicAt), font(FontSize::size60), colourOf(topic.colour),
                                anchor::left}),
                grid_, topicBox);
        fitText(addText(*this, {myData_.work.lessonAt(place).name, grid_.at(lessonAt), font(FontSize::size55),
                                palette::black, anchor::left}),
                grid_, lessonBox);
    }

    void choose(std::size_t list) {
        selectedListForChoiceAgain_ = list;
        chooser_->table().showTick(list);
    }

    void validateButtonFunction() {
        attachToList(myData_, waiting_[shown_], selectedListForChoiceAgain_);
        // Saved after each lesson, so that earlier answers are kept if the app ends before the
        // last one.
        shell_.save(File::work);
        // With three lessons waiting, shown_ goes from 0 to 1 and 2 and redraws each time; at 3
        // the screen closes.
        if (++shown_ < waiting_.size()) return repairEverythingFunction();
        remove();
        onDone_();
    }

    std::vector<LessonPlace> waiting_;
    Action onDone_;
    std::size_t shown_ = 0;
    std::size_t selectedListForChoiceAgain_ = 0;
    Handle<ListChooser> chooser_;
};

}  // namespace

void repairLists(Group& parent, const Context& context, Action onDone) {
    // Keeps a reference to the context, which therefore has to outlive the screen. It is used on
    // both paths, so the recomputing and the save happen even when no lesson was waiting.
    const auto updateAllListsFunction = [&context, done = std::move(onDone)] {
        finishListRepair(context.myData);
        context.shell.save(lessonFiles);
        done();
    };
    std::vector<LessonPlace> waiting = lessonsWithoutList(context.myData);
    if (waiting.empty()) return updateAllListsFunction();
    context.warn(texts::listsNeedRepair);
    parent.add<ListRepairScreen>(context, std::move(waiting), updateAllListsFunction);
}

}  // namespace varuno::shell
