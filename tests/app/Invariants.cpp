/*
 * Checks the store, the saved files and the fields on screen, and reports the first broken rule as
 * text. The checks call require, which throws a Breach, and firstBreach turns that into the
 * returned string, so a check can build on those before it. In the store the lists come first,
 * then the lessons, whose dates are worked out from the lists, then the day lists, which are
 * compared with the map of lessons. The files are compared as JSON text, and the fields by walking
 * the stage in the order of its children.
 */
#include "Invariants.h"

#include <algorithm>
#include <map>
#include <set>
#include <stdexcept>

#include "platform/Shape.h"
#include "platform/TextField.h"
#include "store/JEdits.h"
#include "store/Names.h"
#include "store/json/Json.h"

namespace varuno::test {
namespace {

// A type of its own, so that firstBreach catches broken rules only; any other exception goes on to
// the test.
struct Breach : std::runtime_error {
    using runtime_error::runtime_error;
};

// Cuts the name to 60 bytes, as a typed name can run to thousands of them and would drown the
// message.
void require(bool holds, std::string_view rule, std::string_view name) {
    if (!holds) throw Breach(std::string(rule) + ": " + std::string(name.substr(0, 60)));
}

std::string firstBreach(const Action& checks) {
    try {
        checks();
    } catch (const Breach& breach) {
        return breach.what();
    }
    return "";
}

// The set keeps views, not copies, so the names must outlive it and stay unchanged. The name is
// entered only after the first two conditions hold.
void requireFreshName(std::set<std::string_view>& taken, const std::string& name) {
    require(!name.empty() && name == trimmedName(name) && taken.insert(name).second, "bad or repeated name",
            name);
}

void checkLists(const MyData& data) {
    std::set<std::string_view> names;
    require(!data.listOfJs.empty(), "no list", "");
    for (const ListOfJsRecord& list : data.listOfJs) {
        requireFreshName(names, list.name);
        require(!list.days.empty(), "list without Js", list.name);
        // Lets a list start at 0. A day that is no whole number also becomes -1, and so fails at
        // any place in the list.
        int previous = -1;
        for (const NumberOrText& day : list.days) {
            const int j = day.wholeNumber().value_or(-1);
            // Compares with the J before and stores this one in the same step: in 0, 1, 1 the last
            // compares 1 with 1 and fails.
            require(j > std::exchange(previous, j) && j <= largestJ, "Js out of order", list.name);
        }
    }
}

void checkDates(const MyData& data, const LessonRecord& lesson) {
    // A lesson without a list name looks for "", which checkLists has ruled out as a name, so it
    // is reported below.
    const auto* list = findNamed(data.listOfJs, lesson.listName.value_or(""));
    const auto j0 = realDate(lesson.firstDay, lesson.firstMonth, lesson.firstYear);
    require(list && j0 && lesson.dates.size() == list->days.size(), "lesson without list, J0 or dates",
            lesson.name);
    // A year typed with leading zeros keeps them in its dates.
    if (lesson.firstYear.text().starts_with('0')) return;
    for (std::size_t index = 0; index < lesson.dates.size(); ++index) {
        // The J can be dereferenced because checkLists has shown it to be a whole number, and the
        // index fits because the sizes were compared above. J0 on 30 January with a J of 3 must
        // give 2 February.
        require(lesson.dates[index] == dateString(addDays(*j0, *list->days[index].wholeNumber())),
                "stale dates", lesson.name);
    }
}

// Points into the checked data, so it holds only while that data is neither changed nor destroyed.
struct FiledLesson {
    const TopicRecord* topic;
    const LessonRecord* lesson;
};

std::map<SerialNumber, FiledLesson> checkLessons(const MyData& data) {
    std::map<SerialNumber, FiledLesson> lessons;
    std::set<std::string_view> topicNames;
    // Stands outside the loop over topics: two lessons may not share a name even in different
    // topics.
    std::set<std::string_view> lessonNames;
    for (const TopicRecord& topic : data.work.topic) {
        requireFreshName(topicNames, topic.name);
        require(!topic.lessons.empty(), "empty topic", topic.name);
        for (const LessonRecord& lesson : topic.lessons) {
            requireFreshName(lessonNames, lesson.name);
            // Gaps between the numbers are allowed; a number above the total or used before is
            // not.
            require(lesson.lessonNumber <= data.work.totalNumberOfLessons &&
                        lessons.emplace(lesson.lessonNumber, FiledLesson{&topic, &lesson}).second,
                    "lesson number given twice", lesson.name);
            checkDates(data, lesson);
        }
    }
    return lessons;
}

void checkEntry(const MyData& data, Day day, const DayLessonRecord& entry) {
    require(!entry.hasSlot() || (entry.slot.isComplete() && checkTimeSlot(entry.slot).empty()), "bad slot",
            entry.name);
    // Only tomorrow's repeated entries have a counterpart to compare, namely in today's list.
    if (day == Day::Today || !entry.wasSimplyRepeatedFromWFT.isTrue()) return;
    const auto* repeated = data.workForToday.findEntry(entry.numero.value_or(-1));
    require(repeated && repeated->lessonNumber == entry.lessonNumber &&
                repeated->ticked.isTrue() == entry.ticked.isTrue(),
            "repeat candidate out of step", entry.name);
}

void checkDayList(const MyData& data, Day day, const std::map<SerialNumber, FiledLesson>& lessons) {
    const DayWorkRecord& list = data.workFor(day);
    std::set<std::string_view> topicNames;
    std::set<SerialNumber> numbers;
    // Keeps repetitions, so that a lesson entered twice for one day counts as 2 and not as 1.
    std::multiset<SerialNumber> due;
    for (const DayTopicRecord& topic : list.topic) {
        requireFreshName(topicNames, topic.name);
        require(!topic.lessons.empty(), "empty day topic", topic.name);
        for (const DayLessonRecord& entry : topic.lessons) {
            const auto filed = lessons.find(entry.lessonNumber);
            require(filed != lessons.end() && filed->second.topic->name == topic.name &&
                        filed->second.lesson->name == entry.name,
                    "entry out of step with its lesson", entry.name);
            require(entry.number <= list.numberOfLessonsToRevise && numbers.insert(entry.number).second,
                    "entry number given twice", entry.name);
            checkEntry(data, day, entry);
            // A repeated entry is there whatever the lesson's dates say, so it does not count as
            // due.
            if (!entry.wasSimplyRepeatedFromWFT.isTrue()) due.insert(entry.lessonNumber);
        }
    }
    const std::string date =
        dateString(addDays(data.date2.date.value_or(DateParts{}), day == Day::Today ? 0 : 1));
    // Goes through the lessons rather than the entries, which finds both errors: a due lesson
    // missing from the list gives 0 against 1, an entry on the wrong day 1 against 0.
    for (const auto& [number, filed] : lessons) {
        require(std::cmp_equal(due.count(number), std::ranges::count(filed.lesson->dates, date)),
                "due entries do not match the dates", filed.lesson->name);
    }
}

// Works on a copy, so the phone's own data keeps its notes. Both sides of the comparison must pass
// through here.
MyData withoutNotes(MyData data) {
    WorkRecord& work = data.work;
    work.newTopic = work.newLesson = work.newTopic2 = work.newLesson2 = std::nullopt;
    work.newDay = work.newMonth = work.newYear = work.newDay3 = work.newMonth3 = work.newYear3 =
        NumberOrText{};
    work.tuto11WFT = Flag{};
    work.unknown = {};
    data.selectedList = {};
    for (const Day day : {Day::Today, Day::Tomorrow}) {
        for (DayTopicRecord& topic : data.workFor(day).topic) {
            for (DayLessonRecord& entry : topic.lessons) {
                entry.todayPlanningY.reset();
                entry.numberOfMinutes = entry.division = entry.place = std::nullopt;
                entry.placed = Flag{};
            }
        }
    }
    return data;
}

// Boxes that do not meet give a negative size: spans of 0 to 10 and 15 to 20 give a left of 15 and
// a width of -5. The caller has to test for that.
Box overlapOf(const Box& one, const Box& other) {
    const double left = std::max(one.left, other.left);
    const double top = std::max(one.top, other.top);
    return {left, top, std::min(one.right(), other.right()) - left,
            std::min(one.bottom(), other.bottom()) - top};
}

void checkFields(const Object& object, const Box& screen, std::vector<const TextField*>& beneath) {
    if (!object.isVisible()) return;
    if (const auto* group = dynamic_cast<const Group*>(&object)) {
        // A scrolled table reaches far beyond its view, but paints only inside it.
        const Box shown = group->clip() ? overlapOf(screen, group->screenBounds()) : screen;
        if (shown.width <= 0 || shown.height <= 0) return;
        // The same list goes down into each group, so a shape is also held against fields of
        // groups visited earlier.
        for (const auto& child : group->children()) checkFields(*child, shown, beneath);
    } else if (const auto* field = dynamic_cast<const TextField*>(&object)) {
        beneath.push_back(field);
    } else if (const auto* shape = dynamic_cast<const Shape*>(&object); shape && shape->fill().alpha > 0) {
        // Only the middle of a field counts, so a shape may touch its edge, and a middle outside
        // the visible area is passed over. A field visited after the shape is not yet in the list.
        for (const TextField* covered : beneath) {
            const Point middle = covered->screenBounds().centre();
            require(!screen.contains(middle) || !shape->screenBounds().contains(middle),
                    "field over another screen",
                    covered->text() + " at " + std::to_string(middle.x) + ", " + std::to_string(middle.y));
        }
    }
}

}  // namespace

std::string breachInStore(const MyData& data) {
    return firstBreach([&] {
        checkLists(data);
        const auto lessons = checkLessons(data);
        for (const Day day : {Day::Today, Day::Tomorrow}) checkDayList(data, day, lessons);
    });
}

std::string breachInFiles(const Phone& phone) {
    const MyData inMemory = withoutNotes(phone.myData());
    const MyData onDisk = withoutNotes(phone.saved());
    return firstBreach([&] {
        for (const File file : everyFile)
            require(toJson(inMemory, file) == toJson(onDisk, file), "not saved", nameOf(file));
    });
}

std::string breachInFields(const Phone& phone) {
    // The form keeps its fields for the moment that a rollover takes.
    if (phone.fields().empty() || phone.context().shell.isUpdating()) return "";
    std::vector<const TextField*> beneath;
    return firstBreach(
        [&] { checkFields(phone.stage().root(), phone.stage().display().contentBox(), beneath); });
}

}  // namespace varuno::test
