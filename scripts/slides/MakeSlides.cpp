// Plays a student's day in each language and saves the five screens that the tutorial shows.
#include <array>
#include <filesystem>
#include <iostream>
#include <string>

#include "store/DayEntries.h"
#include "store/Names.h"
#include "support/Phone.h"

namespace varuno::test {
namespace {

constexpr Phrase anatomy{"Anatomy", "Anatomie"};
constexpr Phrase biochemistry{"Biochemistry", "Biochimie"};
constexpr Phrase physiology{"Physiology", "Physiologie"};

struct Lesson {
    Phrase topic;
    Phrase name;
    // The first list of Js makes it due 2, 4, 7, 12 and 20 days after it was learnt.
    int learntDaysAgo;
    // Counted from the day of the pictures, not from the day on which the lessons are entered.
    Day plannedFor;
    // Start hour and minute, then end hour and minute: {"8", "30", "10", "00"} runs from 8:30 to
    // 10:00. Breathing has an empty one.
    TimeSlot slot;
    bool ticked = false;
};

// The ages decide the day. Those of 2, 4, 7, 12 and 20 days are due on the day of the pictures;
// those of 1, 6, 11 and 19 reach 2, 7, 12 and 20 a day later. The Krebs cycle, at 13, was due at
// 12, on the day of entry, and is the one that comes back. A changed age must keep to its
// `plannedFor`.
const std::array<Lesson, 10> lessons{{
    {anatomy, {"The heart", "Le cœur"}, 2, Day::Today, {"8", "30", "10", "00"}, true},
    {anatomy, {"The shoulder", "L'épaule"}, 7, Day::Today, {"10", "15", "11", "45"}, true},
    {anatomy, {"Cranial nerves", "Nerfs crâniens"}, 12, Day::Today, {"14", "00", "15", "30"}},
    {biochemistry, {"Amino acids", "Acides aminés"}, 4, Day::Today, {"11", "00", "12", "30"}},
    {biochemistry, {"Krebs cycle", "Cycle de Krebs"}, 13, Day::Today, {"15", "45", "17", "00"}},
    {physiology, {"Breathing", "La respiration"}, 20, Day::Today, {}},
    {anatomy, {"The knee", "Le genou"}, 1, Day::Tomorrow, {"9", "00", "10", "30"}},
    {biochemistry, {"Enzymes", "Les enzymes"}, 6, Day::Tomorrow, {"10", "45", "12", "15"}},
    {physiology, {"The kidney", "Le rein"}, 11, Day::Tomorrow, {"13", "30", "15", "00"}},
    {physiology, {"Hormones", "Les hormones"}, 19, Day::Tomorrow, {"15", "15", "16", "45"}},
}};

// Finds the lesson by its translated names, so it needs the language it was entered in, and the
// lesson must already be in the list of its day.
void planAndTick(MyData& data, const Lesson& lesson) {
    const Language language = data.work.language();
    auto* topic = findNamed(data.workFor(lesson.plannedFor).topic, lesson.topic.in(language));
    const SerialNumber number = findNamed(topic->lessons, lesson.name.in(language))->number;
    setTimeSlot(data, lesson.plannedFor, number, lesson.slot);
    if (lesson.ticked) toggleTick(data, number);
}

void makeSlides(Language language, const std::filesystem::path& folder) {
    Phone phone({.language = language});
    // The lessons are entered the day before the pictures, so that one of them comes back as a repeat.
    phone.prepare([&](MyData& data) {
        for (const Lesson& lesson : lessons) {
            // The age is counted back from `tomorrow`, the day that the phone is restarted on.
            addLesson(data, lesson.topic.in(language), lesson.name.in(language),
                      addDays(tomorrow, -lesson.learntDaysAgo));
        }
    });
    phone.restartOn(tomorrow);
    // Slots and ticks wait for the restart, since Today and Tomorrow in the table are meant from
    // the new day.
    phone.prepare([](MyData& data) {
        for (const Lesson& lesson : lessons) planAndTick(data, lesson);
    });
    // The keyboard is put away first, so that it does not cover the page. `languageForImages` must
    // hold a value by now, as it ends the file's name.
    const auto shoot = [&](int slide) {
        phone.stage().dismissKeyboard();
        phone.screenshot(folder /
                         ("Tuto " + std::to_string(slide) + *phone.myData().work.languageForImages + ".png"));
    };

    // Slide 2 comes first because it shows the screen that the restart leaves up, before any page
    // is asked for.
    shoot(2);
    phone.showPage(HomePage::NewLesson);
    // Field 0 takes the topic and field 1 the lesson. They are filled only for the picture: no tap
    // here confirms them.
    phone.type(phone.fields().at(0), anatomy.in(language));
    phone.type(phone.fields().at(1), Phrase{"The spine", "La colonne vertébrale"}.in(language));
    shoot(1);
    phone.showPage(HomePage::Planning);
    shoot(3);
    phone.tap(Phrase{"Tomorrow", "Demain"}.in(language));
    shoot(4);
    phone.showPage(HomePage::WorkOfTheDay);
    phone.openMenu();
    shoot(5);
}

}  // namespace
}  // namespace varuno::test

// The first exception ends the whole run with status 1, so a failure in English leaves French
// undone, while pictures already saved stay in the folder.
int main(int argc, char** argv) try {
    if (argc != 2) throw std::invalid_argument("Usage: make_slides FOLDER");
    for (const auto language : {varuno::Language::English, varuno::Language::French}) {
        varuno::test::makeSlides(language, argv[1]);
    }
} catch (const std::exception& error) {
    std::cerr << error.what() << '\n';
    return 1;
}
