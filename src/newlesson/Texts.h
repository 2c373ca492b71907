// The texts of the new-lesson page and of the colour picker.
#pragma once

#include "common/Texts.h"

namespace varuno::newlesson::texts {

using namespace varuno::texts;

// In a phrase the English text comes first and the French second.
inline constexpr Phrase topic{"Topic", "Thème"};
inline constexpr Phrase topicPlaceholder{"Topic", "Thème/ matière"};
// Serves as the title above the field and as the placeholder inside it, so a change shows in both
// places.
inline constexpr Phrase lesson{"Lesson", "Cours"};
// D0, J0 in French, is the day of the first learning, as dateHint puts it.
inline constexpr Phrase dateOfJ0{"Date of D0", "Date de J0"};
// The toast shrinks it to a width of 285 units, so a longer wording comes out smaller rather than
// wider.
inline constexpr Phrase lessonAdded{"Lesson added", "Cours ajouté"};

// The size it ends up with is also used for lessonHint, so a longer wording here can make both
// smaller.
inline constexpr Phrase topicHint{"Enter the topic or select a pre-existing one",
                                  "Entrez le thème, la matière ou sélectionnez en un(e) pré-existant(e)"};
inline constexpr Phrase lessonHint{"Enter the class", "Entrez le cours"};
inline constexpr Phrase dateHint{"Enter the date of the first learning",
                                 "Entrez la date du premier apprentissage"};
inline constexpr Phrase listHint{"Select a list of revision intervals (a list of Ds)",
                                 "Sélectionnez une liste d'intervalles de révision (une liste de Js)"};
inline constexpr Phrase listsCanBeChanged{
    "If you want to revise a lesson at different time intervals and therefore the suggested Ds lists do not "
    "suit you, you can modify them or create a new one in the menu thanks to the button at the top left of "
    "the screen.",
    "Si vous souhaitez réviser un cours à intervalles de temps différents et donc que les listes de Js "
    "proposées ne vous conviennent pas, vous pouvez les modifier ou en créer une autre en allant dans le "
    "menu grâce au bouton en haut à gauche de l'écran."};

// First of the two buttons under a date warning, so its index is 0, the one the page's listener
// takes as consent.
inline constexpr Phrase goOn{"Continue", "Continuer"};
// This and the next two texts only ask for confirmation, whereas noLessonNumberLeft and
// lessonNameTaken end the attempt.
inline constexpr Phrase otherMonthAndYear{
    "The month and the year of the date are different from the current month and year.",
    "Le mois et l'année de la date entrée ne correspondent pas au mois et à l'année en cours."};
inline constexpr Phrase otherYear{"The year of the date is different from the current year.",
                                  "L'année de la date entrée ne correspond pas à l'année en cours."};
inline constexpr Phrase otherMonth{"The month of the date is different from the current month.",
                                   "Le mois de la date entrée ne correspond pas au mois en cours."};
// The French text has a no-break space before its colon, which keeps the colon on the line of the
// word it follows.
inline constexpr Phrase noLessonNumberLeft{
    "You can't add another lesson: every lesson number has been used.",
    "Vous ne pouvez plus ajouter de cours\u00a0: tous les numéros de cours ont été utilisés."};
inline constexpr Phrase lessonNameTaken{
    "You can't add this lesson as another one has the same name.",
    "Vous ne pouvez pas ajouter ce cours car un autre porte déjà le même nom."};

// The English title takes one line, the French one two.
inline constexpr Phrase selectAColour{"Select a color for this topic", "Choisissez une couleur"};
inline constexpr Phrase selectAColourEnd{"", "pour ce thème"};

}  // namespace varuno::newlesson::texts
