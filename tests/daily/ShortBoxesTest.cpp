// Short boxes on the timetable: however short the slot, each text keeps to its box and clear of the others,
// and no box shows less than it did when its start stood above its end.
#include <algorithm>
#include <cctype>
#include <set>

#include "daily/Planner.h"
#include "platform/Stage.h"

namespace varuno::test {
namespace {

bool isTime(const Seen& text) {
    return !text.text.empty() && std::isdigit(static_cast<unsigned char>(text.text.front())) &&
           text.text.find(':') != std::string::npos;
}

// What is drawn of a text, in design units: its line leaves room above and below its letters. A time is
// taken by all ten digits, as its box is laid out.
Box drawnOf(const Planner& phone, const Seen& text) {
    const Stage::Drawn drawn =
        isTime(text) ? phone.stage().digits(text.fontSize) : phone.stage().drawn(text.text, text.fontSize);
    const double unit = phone.grid().y(1);
    return {text.box.left, text.box.top + drawn.top / unit, text.box.width, drawn.height / unit};
}

// Two times, or two names, by what is drawn of them; a name and a time by their whole lines.
bool covers(const Planner& phone, const Seen& first, const Seen& second) {
    if (isTime(first) == isTime(second)) return drawnOf(phone, first).overlaps(drawnOf(phone, second));
    return first.box.overlaps(second.box);
}

// The texts drawn within the boxes of the timetable, once it is checked that none covers another.
std::vector<std::string> wordsInBoxesNoneCovering(const Planner& phone) {
    std::vector<Seen> inBoxes;
    for (const Seen& text : phone.texts()) {
        if (text.box.left > 100 && text.box.bottom() < 1820 && text.box.top > 350) inBoxes.push_back(text);
    }
    std::vector<std::string> words;
    for (std::size_t i = 0; i < inBoxes.size(); ++i) {
        words.push_back(inBoxes[i].text);
        for (std::size_t j = i + 1; j < inBoxes.size(); ++j)
            EXPECT_FALSE(covers(phone, inBoxes[i], inBoxes[j])) << inBoxes[i].text << " " << inBoxes[j].text;
    }
    return words;
}

void learn(Planner& phone, const std::vector<std::string>& names) {
    phone.prepare([&](MyData& data) {
        for (const std::string& name : names) test::addLesson(data, "Anatomy", name, daysAgo(2));
    });
}

// Plans the slots on that day and shows its timetable.
void showDay(Planner& phone, Day day, const std::vector<TimeSlot>& slots) {
    phone.plan(day, slots);
    if (day == Day::Tomorrow) phone.tap(520, 1870);
}

// The digits of both times fit in 10 minutes, and so does the name at the smallest size that can be read. At
// 30 minutes the large times would nearly touch on two lines on most displays, so they stand on one; the
// display with insets has more height to their size, and keeps them apart on two lines.
TEST(Timetable, AShortBoxHasItsTimesOnOneLineOrItsStartAloneAndNoTextCoversAnother) {
    const std::vector<TimeSlot> slots{
        {"9", "00", "9", "10"}, {"10", "00", "10", "20"}, {"11", "00", "11", "30"}, {"12", "00", "12", "45"}};
    for (const Day day : {Day::Today, Day::Tomorrow}) {
        for (const auto& [display, halfAnHour] :
             {std::pair(plainDisplay, std::vector<std::string>{"11:00 - 11:30"}),
              {displayWithInsets, {"11:00", "11:30"}},
              {tabletDisplay, {"11:00 - 11:30"}}}) {
            SCOPED_TRACE(display.content.width);
            Planner phone({.display = display});
            phone.learnMany(4);
            showDay(phone, day, slots);
            std::vector<std::string> words{"9:00 - 9:10", "Lesson 1", "10:00 - 10:20", "Lesson 2",
                                           "Lesson 3",    "12:00",    "12:45",         "Lesson 4"};
            words.insert(words.end(), halfAnHour.begin(), halfAnHour.end());
            EXPECT_THAT(wordsInBoxesNoneCovering(phone), testing::UnorderedElementsAreArray(words));
            EXPECT_THAT(phone.find("10:00 - 10:20"), StartsAt(125, 600));
            EXPECT_THAT(phone.find("9:00 - 9:10"), StartsAt(125, 437.5));
        }
    }
}

// Side by side, today beside its tick squares as tomorrow without them, a short box keeps both its times.
TEST(Timetable, ShortBoxesSideBySideKeepBothTimesOnOneLineClearOfTheirNames) {
    for (const Day day : {Day::Today, Day::Tomorrow}) {
        Planner phone;
        phone.learnMany(2);
        showDay(phone, day, {{"10", "00", "10", "30"}, {"10", "00", "10", "30"}});
        EXPECT_THAT(wordsInBoxesNoneCovering(phone),
                    testing::UnorderedElementsAre("10:00 - 10:30", "10:00 - 10:30", "Lesson 1", "Lesson 2"));
    }
}

const Display smallPhone{{540, 960}, {0, 0, 540, 960}};
const Display mediumPhone{{720, 1280}, {0, 0, 720, 1280}};

TimeSlot slotOf(int start, int minutes) {
    const auto minute = [](int at) { return (at % 60 < 10 ? "0" : "") + std::to_string(at % 60); };
    const int end = start + minutes;
    return {std::to_string(start / 60), minute(start), std::to_string(end / 60), minute(end)};
}

// Short names, of one letter to a few, and long ones in turn.
void learnNames(Planner& phone, int count) {
    const std::array<std::string, 5> shortNames{"Eyes", "A", "Ears", "Os", "Skin"};
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(i % 2 ? "Cours numéro " + std::to_string(i)
                              : shortNames.at(i / 2 % shortNames.size()));
    learn(phone, names);
}

// Slots of every length from 10 minutes to an hour: alone, one an hour; back to back, three in a row or two
// of an hour; and side by side in two to four columns.
std::vector<std::vector<TimeSlot>> daysOfShortSlots() {
    constexpr std::array lengths{10, 15, 20, 25, 30, 35, 40, 45, 60};
    std::vector<std::vector<TimeSlot>> days(6);
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        const int hour = static_cast<int>(8 + i) * 60;
        days[0].push_back(slotOf(hour, lengths[i]));
        for (int columns = 2; columns <= 4; ++columns) {
            for (int k = 0; k < columns; ++k)
                days[static_cast<std::size_t>(columns) - 1].push_back(slotOf(hour, lengths[i]));
        }
    }
    int start = 8 * 60;
    for (const int minutes : lengths) {
        std::vector<TimeSlot>& day = days[minutes < 35 ? 4 : 5];
        if (minutes == 35) start = 8 * 60;
        const int inARow = minutes == 60 ? 2 : 3;
        for (int k = 0; k < inARow; ++k) day.push_back(slotOf(start + k * minutes, minutes));
        start = (start + inARow * minutes + 59) / 60 * 60;
    }
    return days;
}

// In design units, on the grid of hours that starts at the hour of the first slot.
std::pair<double, double> spanOf(const TimeSlot& slot, const std::vector<TimeSlot>& day) {
    const int firstHour = std::ranges::min(day, {}, &TimeSlot::start).start() / 60;
    const auto yOf = [&](int minutes) { return 425 + 2.5 * (minutes - firstHour * 60); };
    return {yOf(slot.start()), yOf(slot.end())};
}

// Every text keeps within its box and each box has its name; both times of a box of half an hour or more, as
// they always showed, and on two lines from 35 minutes on, where their digits stand well apart.
void expectReadableBoxes(const Planner& phone, const std::vector<TimeSlot>& day) {
    std::multiset<std::string> times;
    std::multiset<std::string> linesOfTimes;
    for (const std::string& words : wordsInBoxesNoneCovering(phone)) {
        if (!isTime(Seen{words})) continue;
        linesOfTimes.insert(words);
        const std::size_t dash = words.find(" - ");
        times.insert(words.substr(0, dash));
        if (dash != std::string::npos) times.insert(words.substr(dash + 3));
    }
    const auto take = [](std::multiset<std::string>& from, const std::string& time) {
        const auto found = from.find(time);
        EXPECT_NE(found, from.end()) << time;
        if (found != from.end()) from.erase(found);
    };
    for (const TimeSlot& slot : day) {
        const int minutes = slot.end() - slot.start();
        const std::string start = slot.hour.text() + ":" + slot.minute.text();
        const std::string end = slot.hour1.text() + ":" + slot.minute1.text();
        take(times, start);
        if (minutes >= 30) take(times, end);
        if (minutes >= 35) take(linesOfTimes, end);
    }
    std::size_t names = 0;
    for (const Seen& text : phone.texts()) {
        if (text.box.left < 100 || text.box.top < 350 || text.box.bottom() > 1820) continue;
        if (!isTime(text)) ++names;
        const auto box = std::ranges::find_if(day, [&](const TimeSlot& slot) {
            const auto [top, bottom] = spanOf(slot, day);
            return top < text.centre().y && text.centre().y < bottom;
        });
        ASSERT_NE(box, day.end()) << text.text;
        const auto [top, bottom] = spanOf(*box, day);
        const Box drawn = drawnOf(phone, text);
        EXPECT_GE(drawn.top, top - 0.5) << text.text;
        EXPECT_LE(drawn.bottom(), bottom + 0.5) << text.text;
    }
    EXPECT_EQ(names, day.size());
}

TEST(Timetable, NoTextLeavesItsBoxOrCoversAnotherHoweverShortTheSlots) {
    const std::vector<std::vector<TimeSlot>> days = daysOfShortSlots();
    for (const Display& display : {smallPhone, mediumPhone, plainDisplay}) {
        for (std::size_t i = 0; i < days.size(); ++i) {
            for (const Day day : {Day::Today, Day::Tomorrow}) {
                SCOPED_TRACE(std::to_string(static_cast<int>(display.content.width)) + ", day " +
                             std::to_string(i) + (day == Day::Today ? ", today" : ", tomorrow"));
                Planner phone({.display = display});
                learnNames(phone, static_cast<int>(days[i].size()));
                showDay(phone, day, days[i]);
                expectReadableBoxes(phone, days[i]);
            }
        }
    }
}

// Where the start stood above the end, legible, with the name beside them, all of it stays: here in four
// columns, in three with short names and with long ones, and in two. The names begin at least as they did.
TEST(Timetable, AShortBoxKeepsBothTimesAndTheWordsOfItsNameWhereTheyStoodAboveEachOther) {
    struct Case {
        std::vector<std::string> names;
        TimeSlot slot;
        std::vector<std::string> shown;
    };
    const std::string cours = "Cours numéro ";
    for (const Display& display : {smallPhone, mediumPhone, plainDisplay}) {
        for (const Case& expected :
             {Case{{"Eyes", "Ears", "Skin", "Lungs"}, {"10", "15", "10", "45"}, {"Eye", "Ear", "Ski", "Lu"}},
              Case{{"Eyes", "Ears", "Skin"}, {"9", "20", "9", "55"}, {"Eyes", "Ears", "Skin"}},
              Case{{cours + "1", cours + "2", cours + "3"},
                   {"9", "20", "9", "55"},
                   std::vector(3, std::string("Cours n"))},
              Case{{cours + "1", cours + "2"}, {"12", "00", "12", "35"}, std::vector(2, cours)}}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(display.content.width)) + ", " +
                         expected.names.back());
            Planner phone({.display = display});
            learn(phone, expected.names);
            showDay(phone, Day::Today, std::vector(expected.names.size(), expected.slot));
            std::vector<std::string> words = wordsInBoxesNoneCovering(phone);
            const std::string end = expected.slot.hour1.text() + ":" + expected.slot.minute1.text();
            EXPECT_EQ(std::ranges::count(words, end), expected.names.size());
            for (const std::string& beginning : expected.shown) {
                const auto name = std::ranges::find_if(
                    words, [&](const std::string& word) { return word.starts_with(beginning); });
                ASSERT_NE(name, words.end()) << beginning;
                words.erase(name);
            }
        }
    }
}

// Where the line of times would leave a name too little room for its words, the start stands alone beside
// it, as the name stood beside both times before.
TEST(Timetable, BothTimesGoOnOneLineOnlyWhereTheNameKeepsItsWords) {
    const std::string cours = "Cours numéro ";
    for (const Display& display : {smallPhone, mediumPhone, plainDisplay}) {
        for (const Day day : {Day::Today, Day::Tomorrow}) {
            SCOPED_TRACE(std::to_string(static_cast<int>(display.content.width)));
            Planner phone({.display = display});
            learn(phone, {cours + "1", cours + "2", cours + "3", cours + "4"});
            showDay(phone, day,
                    {{"10", "00", "10", "20"},
                     {"10", "00", "10", "20"},
                     {"11", "00", "11", "25"},
                     {"11", "00", "11", "25"}});
            EXPECT_EQ(std::ranges::count_if(wordsInBoxesNoneCovering(phone),
                                            [&](const std::string& word) { return word.starts_with(cours); }),
                      4);
        }
    }
}

}  // namespace
}  // namespace varuno::test
