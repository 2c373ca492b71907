/*
 * Opens the windows for language, start page and date search from the side menu and checks what
 * each one changes on screen, in the saved store and after a restart. The tests move between the
 * home pages and the menu by tapping labels, so a label in the wrong language also stops the steps
 * that follow.
 */
#include <gmock/gmock.h>

#include "support/Phone.h"

namespace varuno::test {
namespace {

using testing::IsEmpty;

// Taps 70 to the left of the label, level with its middle, which is where these windows take a
// choice.
void choose(Phone& phone, std::string_view label) {
    const Box box = phone.find(label).box;
    phone.tap(box.left - 70, box.centre().y);
}

void expectShown(const Phone& phone, std::initializer_list<std::string_view> texts) {
    for (const std::string_view text : texts) EXPECT_TRUE(phone.shows(text)) << text;
}

TEST(LanguageWindow, RelabelsTheMenuAndThePagesInPlace) {
    Phone phone;
    phone.showPage(HomePage::Planning);
    phone.tap("Add time");
    phone.showPage(HomePage::WorkOfTheDay);
    phone.open(MenuRow::Language);
    choose(phone, "Français");
    EXPECT_TRUE(phone.shows("Langue"));
    // The choice relabels the screen at once, but the store keeps the old language until OK.
    EXPECT_EQ(phone.saved().work.language(), Language::English);
    phone.tap("OK");
    // The space at the front is part of the stored value.
    EXPECT_EQ(phone.saved().work.languageForImages, " french");
    expectShown(phone, {"Modifier ou voir les cours", "Nouvelle liste de Js", "Mes listes de Js",
                        "Voir toutes les dates", "Révisions de la semaine", "Langue", "Page d'accueil",
                        "Chercher les cours à une\ndate", "Exporter les données", "Voir le tutoriel"});
    phone.tapBackArrow();
    expectShown(phone, {"Révisions du jour", "Aucun cours à réviser aujourd'hui!"});
    phone.showPage(HomePage::Planning);
    expectShown(phone, {"Aucun cours à réviser aujourd'hui!", "Aujourd'hui", "Demain", "Ajouter un horaire"});
    // Leaves Planning on tomorrow. The later check for "No lesson to revise tomorrow!" relies on
    // this and shows that the second change of language keeps the chosen day.
    phone.tap("Demain");
    phone.showPage(HomePage::NewLesson);
    expectShown(phone, {"Thème", "Cours", "Date de J0", "liste", "Liste choisie:"});
    EXPECT_EQ(phone.fields().at(0).placeholder + phone.fields().at(1).placeholder, "ThèmeCours");

    // Now over the form, whose fields are absent meanwhile.
    phone.openMenu();
    EXPECT_TRUE(phone.shows("Voir les dates des cours"));
    phone.tapRow(MenuRow::Language);
    choose(phone, "English");
    phone.tap("OK");
    phone.tapBackArrow();
    expectShown(phone, {"New lesson", "Topic", "Lesson", "Date of D0", "list", "Selected list:"});
    EXPECT_EQ(phone.fields().at(0).placeholder, "Topic");
    phone.showPage(HomePage::Planning);
    expectShown(phone, {"No lesson to revise tomorrow!", "Today", "Tomorrow"});
    EXPECT_EQ(phone.find("Add time").fontSize, phone.context().font(FontSize::size60));
}

TEST(HomepageWindow, TheStartPageHoldsFromTheNextStart) {
    Phone phone;
    phone.open(MenuRow::Homepage);
    choose(phone, "Planning");
    // The window is still up, so the arrow must leave it there for the OK that follows.
    phone.tapBackArrow();
    phone.tap("OK");
    phone.tapBackArrow();
    EXPECT_EQ(phone.title(), "Work of the day");
    phone.restart();
    EXPECT_EQ(phone.title(), "Planning");
    EXPECT_TRUE(phone.shows("Add time"));
    EXPECT_EQ(phone.saved().positionOfButtons.homePageX, 540);

    phone.open(MenuRow::Homepage);
    choose(phone, "Work of the day");
    // Restarted without an OK: the choice alone is enough for it to be stored.
    phone.restart();
    EXPECT_EQ(phone.title(), "Work of the day");
}

TEST(SearchWindow, OpensTheResultsOnlyOnceAllThreeFieldsWereEdited) {
    Phone phone;
    phone.addLesson("Anatomy", "Heart", {1, 4, 2027});
    const auto search = [&](std::optional<std::string_view> day) {
        phone.tapRow(MenuRow::Search);
        const auto fields = phone.fields();
        // The placeholders 15, 3 and 2027 read in one go. They are hints and do not count as
        // input, as the first search shows.
        EXPECT_EQ(fields.at(0).placeholder + fields.at(1).placeholder + fields.at(2).placeholder, "1532027");
        if (day) phone.type(fields.at(0), *day);
        phone.type(fields.at(1), "04");
        phone.type(fields.at(2), "20277");
        phone.tap("OK");
        EXPECT_THAT(phone.fields(), IsEmpty());
    };
    phone.openMenu();
    // The day is left alone, so OK leads back to the menu although month and year were typed.
    search(std::nullopt);
    EXPECT_TRUE(phone.shows("Watch tutorial"));
    // The extra digits are dropped, which makes this 03/04/2027. Heart began on 1 April and is due
    // two days later.
    search("035");
    EXPECT_TRUE(phone.shows("Heart"));
    phone.tapBackArrow();
    phone.openMenu();
    search("1x");
    // A day that is not a number still opens the results, but they are empty.
    EXPECT_FALSE(phone.shows("Heart") || phone.shows("Watch tutorial"));
}

}  // namespace
}  // namespace varuno::test
