// The texts of the work of the day, the planning and the week view.
#pragma once

#include <array>

#include "common/Texts.h"

namespace varuno::daily::texts {

using namespace varuno::texts;

// In each pair the English text comes first and the French second; swapping them would still
// compile.
inline constexpr Phrase noLessonToday{"No lesson to revise today!", "Aucun cours à réviser aujourd'hui!"};
inline constexpr Phrase noLessonTomorrow{"No lesson to revise tomorrow!", "Aucun cours à réviser demain!"};

inline constexpr Phrase today{"Today", "Aujourd'hui"};
inline constexpr Phrase tomorrow{"Tomorrow", "Demain"};
// The French label has 18 characters against 8 in English, and the bottom bar gives it a font size
// of its own.
inline constexpr Phrase addTime{"Add time", "Ajouter un horaire"};

// One text is enough for these signs, which are written alike in both languages.
inline constexpr Phrase hours{"h"};
inline constexpr Phrase minutes{"min"};
inline constexpr Phrase dash{" - "};
// The editor maps each reason for refusing a slot to one of these four messages and warns once per
// reason, so a single press on OK can bring up several.
inline constexpr Phrase hourAbove23{"Hours cannot be greater than 23.",
                                    "L'heure ne peut être supérieure à 23."};
inline constexpr Phrase endsAfterMidnight{"The upper limit is 23h59.", "La limite supérieure est 23h59."};
inline constexpr Phrase minuteAbove59{"Minutes cannot be greater than 59.",
                                      "Les minutes ne peuvent être supérieures à 59."};
inline constexpr Phrase endsBeforeStart{"The finishing time cannot be earlier than the starting time.",
                                        "L'heure de fin ne peut être inférieure à l'heure de début."};

inline constexpr Phrase addFirstLesson{"Add your first class by pressing the '+' button!",
                                       "Ajoutez votre premier cours en cliquant sur le bouton '+'!"};
// Neighbouring literals are joined as they stand, so a piece that breaks off between words must
// end in its own space. The text names orange, and has to follow if that colour changes.
inline constexpr Phrase howToTick{
    "Once you have reviewed a lesson, tick it. If you have not reviewed the lesson do not tick it. It will "
    "thus be repeated on the next day, displayed in orange.",
    "Quand vous avez revu un cours, cochez le, sinon, ne le cochez pas et il sera alors répété le lendemain, "
    "apparaissant cette fois en orange."};
// The number of fields is written out here and has to agree with the array in TimeFields.cpp.
inline constexpr Phrase howToEnterATime{
    "Tap a clock to enter a time and complete the four fields.",
    "Appuyez sur une horloge pour entrer un horaire et remplissez les quatre cases."};
// The body of the editor's tip, which is shown after a slot has been set and only while its
// first-time flag stands.
inline constexpr Phrase howToChangeATime{"Press a time to delete or modify it.",
                                         "Appuyez sur un horaire pour le modifier ou le supprimer."};
inline constexpr Phrase okToTheTip{"OK", "Ok"};
inline constexpr Phrase aboutTheTimetable{"Here, you can view the planning for today.",
                                          "Vous pouvez voir ici le planning de la journée."};
inline constexpr Phrase aboutAddTime{"Press to add a lesson to the planning",
                                     "Appuyez pour ajouter un cours au planning"};
// Quotes the labels of the two day keys, so a new wording for `today` or `tomorrow` has to be
// carried over by hand.
inline constexpr Phrase aboutTomorrow{
    "The 'tomorrow' section allows you to prepare the day before your planning for the next day.\n"
    "On the next day this planning will be automatically transfered to the 'today' section.",
    "Dans la section 'Demain' vous pouvez créer la veille le planning pour le lendemain. Le lendemain, le "
    "planning sera alors automatiquement transféré vers 'Aujourd'hui'."};

// Index 0 is Monday and 6 is Sunday. A count from Sunday, as in the C library's tm_wday, has to be
// turned first: (0 + 6) % 7 = 6 for Sunday. The second pair of braces is for the array inside
// std::array; without it the first phrase would be taken for that array.
inline constexpr std::array<Phrase, 7> weekdays{{{"Monday", "Lundi"},
                                                 {"Tuesday", "Mardi"},
                                                 {"Wednesday", "Mercredi"},
                                                 {"Thursday", "Jeudi"},
                                                 {"Friday", "Vendredi"},
                                                 {"Saturday", "Samedi"},
                                                 {"Sunday", "Dimanche"}}};

}  // namespace varuno::daily::texts
