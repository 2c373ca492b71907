// The texts of the overview of the lists, the list editor and the new-list form.
#pragma once

#include "common/Texts.h"

namespace varuno::lists::texts {

using namespace varuno::texts;

// In each Phrase with two texts the English comes first and the French second; cellRefusals relies
// on this when it reads `.french`.
inline constexpr Phrase onlyList{"You cannot delete this list as it is the only one.",
                                 "Vous ne pouvez pas supprimer cette liste car c'est la seule."};
inline constexpr Phrase reallyDelete{"Do you really want to delete this list?",
                                     "Voulez-vous vraiment supprimer cette liste?"};
// Both texts end in a colon because the names of the lessons follow them.
inline constexpr Phrase listInUse{
    "You cannot delete this list as it is used for the following lessons:",
    "Vous ne pouvez pas supprimer cette liste car elle est utilisée par les cours suivants:"};

inline constexpr Phrase listNameHeading{"List name:", "Nom de la liste:"};
// What the code calls a J is a D in the English texts and a J in the French. Neighbouring literals
// join into one text, so only the comma after "chosen." parts the two languages.
inline constexpr Phrase editorHint{
    "Tap a D to display possible actions.\n"
    "If you modify a list, it will be modified for each lesson for which this list was chosen.",
    "Touchez un J pour faire apparaitre les actions possibles.\n"
    "Si vous modifiez une liste, elle sera modifiée pour chaque cours auquel cette liste a déjà été "
    "attribuée. "};
inline constexpr Phrase closeHint{"OK", "Ok"};
inline constexpr Phrase doNotShowAgain{"Don't show again", "Ne plus afficher"};
// Begins a label that `before` or `after` completes. The languages split it differently: "Add D" +
// "before", but "Ajouter un" + "J avant", so the parts must be changed together.
inline constexpr Phrase insertJ{"Add D", "Ajouter un"};
inline constexpr Phrase before{"before", "J avant"};
inline constexpr Phrase after{"after", "J après"};
inline constexpr Phrase insertionPlaceholder{"1"};
inline constexpr Phrase onlyJ{"You cannot delete this D as it is the only one.",
                              "Vous ne pouvez pas supprimer ce J car c'est le seul."};

inline constexpr Phrase yourJs{"Your Ds:", "Vos Js:"};
// Stands in front of the entry field, so a typed 2 reads as "D0+2".
inline constexpr Phrase entryLabel{"D0+", "J0+"};
inline constexpr Phrase entryPlaceholder{"2"};
inline constexpr Phrase addAJ{"Add a D", "Ajouter un J"};
// Serves the name pop-up twice, as its title and as the placeholder of its field.
inline constexpr Phrase listName{"List name", "Nom de la liste"};

inline constexpr Phrase nameTaken{
    "You can't choose this name as another list has the same one.",
    "Vous ne pouvez pas choisir ce nom car il est déjà attribué à une autre liste."};
// The number is written out in both languages, so a change to the limit behind
// JOutcome::AboveLimit must be repeated here.
inline constexpr Phrase aboveLimit{"You cannot enter a D greater than 10 000.",
                                   "Vous ne pouvez pas entrer un J supérieur à 10 000."};

// How one screen words the refusals of a J that is out of order.
struct OrderRefusals {
    Phrase smallerThanPrevious;
    Phrase equalToPrevious;
    // The defaults let a screen word only the two refusals against the previous J, as
    // additionRefusals does.
    Phrase greaterThanNext{""};
    Phrase equalToNext{""};
};

// Filled by position: smaller than previous, equal to previous, greater than next, equal to next.
// A swapped pair would compile and show the wrong reason.
inline constexpr OrderRefusals editorRefusals{
    {"It is impossible to modify, the D entered is smaller than the previous one",
     "Modification impossible, le J entré est inférieur au précédent."},
    {"It is impossible to modify, the D entered is equal to the previous one",
     "Modification impossible, le J entré est égal au précédent."},
    {"It is impossible to modify, the D entered is greater than the next one",
     "Modification impossible, le J entré est supérieur au suivant."},
    {"It is impossible to modify, the D entered is equal to the next one",
     "Modification impossible, le J entré est égal au suivant."}};

// Takes its first phrase whole and the French of the others from editorRefusals, so a change there
// shows here too. Only the last three English texts are its own.
inline constexpr OrderRefusals cellRefusals{
    editorRefusals.smallerThanPrevious,
    {"It is impossible to modify, the D entered is equal to the previous one.",
     editorRefusals.equalToPrevious.french},
    {"It is impossible to modify, the D entered is greater than the next one.",
     editorRefusals.greaterThanNext.french},
    {"It is impossible to modify, the D entered is equal to the next one.",
     editorRefusals.equalToNext.french}};

// An addition comes last, so it has no next J.
inline constexpr OrderRefusals additionRefusals{
    {"Impossible to add, the D entered is smaller than the previous one",
     "Ajout impossible, le J entré est inférieur au précédent."},
    {"Impossible to add, the D entered is equal to the previous one",
     "Ajout impossible, le J entré est égal au précédent."}};

}  // namespace varuno::lists::texts
