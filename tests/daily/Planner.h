// A phone with lessons due today, and short cuts through the planning page.
#pragma once

#include <gmock/gmock.h>

#include <array>
#include <string>
#include <vector>

#include "support/Phone.h"
#include "support/Records.h"

namespace varuno::test {

inline constexpr std::string_view clockImage = "Enter a date button.png";
inline constexpr std::string_view tickImage = "tick.png";

MATCHER_P2(IsAt, x, y, "") {
    *result_listener << "is at " << arg.centre().x << ", " << arg.centre().y;
    return std::abs(arg.centre().x - x) < 1 && std::abs(arg.centre().y - y) < 1;
}

MATCHER_P2(StartsAt, x, y, "") {
    *result_listener << "starts at " << arg.box.left << ", " << arg.centre().y;
    return std::abs(arg.box.left - x) < 1 && std::abs(arg.centre().y - y) < 1;
}

class Planner : public Phone {
public:
    using Phone::Phone;

    // Heart and Lungs under Anatomy, then Torts under Law.
    void learnThreeLessons() {
        prepare([](MyData& data) {
            test::addLesson(data, "Anatomy", "Heart", daysAgo(2));
            test::addLesson(data, "Anatomy", "Lungs", daysAgo(2));
            test::addLesson(data, "Law", "Torts", daysAgo(2));
        });
    }

    // "Lesson 1" and so on, under one topic.
    void learnMany(int count) {
        prepare([&](MyData& data) {
            for (int i = 1; i <= count; ++i)
                test::addLesson(data, "Anatomy", "Lesson " + std::to_string(i), daysAgo(2));
        });
    }

    // Gives the slots to the day's first entries, and shows the planning page.
    void plan(Day day, const std::vector<TimeSlot>& slots) {
        prepare([&](MyData& data) {
            auto slot = slots.begin();
            forEachEntry(data.workFor(day), [&](DayLessonRecord& entry) {
                if (slot != slots.end()) entry.slot = *slot++;
            });
        });
        showPage(HomePage::Planning);
    }

    void openEditor(Day day) {
        showPage(HomePage::Planning);
        tap(day == Day::Today ? 170 : 520, 1870);
        tap(885, 1870);
    }

    // Into the open editing row; a null text leaves its field alone.
    void enter(const std::array<const char*, 4>& texts) {
        for (std::size_t i = 0; i < texts.size(); ++i) {
            if (texts[i]) type(fields().at(i), texts[i]);
        }
        tap("OK");
    }

    // Closes every alert and gives their messages.
    std::vector<std::string> warnings() {
        std::vector<std::string> messages;
        while (alert()) messages.push_back(answer("OK").message);
        return messages;
    }

    TimeSlot savedSlot(Day day, SerialNumber number) const {
        return saved().workFor(day).findEntry(number)->slot;
    }
};

}  // namespace varuno::test
