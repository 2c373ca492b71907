// A phone with a few lessons on it, and the ways to the screens that browse them.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "support/Phone.h"
#include "support/Records.h"

namespace varuno::test {

inline constexpr std::string_view storeAtStart = "Anatomy(Heart Lungs Bones) Law(Torts) Maths(Sets)";
inline constexpr std::string_view dayListsAtStart =
    "Anatomy(Heart#1x Lungs#2) Law(Torts#3) | Anatomy(Heart#1>1 Lungs#2>2) Law(Torts#3>3) "
    "Maths(Sets#4)";

class BrowserPhone : public Phone {
public:
    // Heart, which is ticked and has a time slot, Lungs and Torts are due today; Sets is due tomorrow.
    explicit BrowserPhone(const PhoneSetup& setup = {}) : Phone(setup) {
        prepare([](MyData& data) {
            test::addLesson(data, "Anatomy", "Heart", daysAgo(2));
            test::addLesson(data, "Anatomy", "Lungs", daysAgo(2));
            test::addLesson(data, "Anatomy", "Bones", startDay);
            test::addLesson(data, "Law", "Torts", daysAgo(2));
            test::addLesson(data, "Maths", "Sets", daysAgo(1));
            DayLessonRecord& heart = *data.workForToday.findEntry(1);
            heart.ticked = true;
            heart.slot = {9, 0, 10, 30};
        });
    }

    // "Topic 1" and so on, each with one lesson that is not due soon.
    void addTopics(int count) {
        prepare([count](MyData& data) {
            for (int i = 1; i <= count; ++i)
                test::addLesson(data, "Topic " + std::to_string(i), "Lesson " + std::to_string(i), startDay);
        });
    }

    // On the topics screen.
    void tapRowButton(std::string_view topic, double x) { tap(x, find(topic).centre().y + 100); }
    void tapColourButton(std::string_view topic) { tapRowButton(topic, 200); }
    void tapNameButton(std::string_view topic) { tapRowButton(topic, 880); }

    void openLessonsOf(std::string_view topic) {
        open(MenuRow::Lessons);
        tapRowButton(topic, 540);
    }

    void openEditorOf(std::string_view topic, std::string_view lesson) {
        openLessonsOf(topic);
        tap(lesson);
        tap(myData().work.language() == Language::French ? "Modifier" : "Modify");
    }

    // Into the open editor's one field, then its OK.
    void enter(std::string_view text) {
        type(fields().at(0), text);
        tap("OK");
    }

    // Without letting any time pass.
    void touch(Point point) {
        press(point.x, point.y);
        release();
    }

    bool isBusy() const { return shows("Sablier.png"); }
    std::string savedStore() const { return outline(saved().work.topic); }

    static std::vector<std::string> wordsOf(const std::vector<Seen>& seen) {
        std::vector<std::string> words;
        for (const Seen& each : seen) words.push_back(each.text);
        return words;
    }
};

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "it is at " << arg.x << ", " << arg.y;
    return std::abs(arg.x - x) < 1 && std::abs(arg.y - y) < 1;
}

}  // namespace varuno::test
