// The texts that several screens share; each screen folder keeps its own in its Texts.h.
#pragma once

#include "common/Phrase.h"

namespace varuno::texts {

// A phrase with one text serves both languages, as Phrase::french falls back to the English.
inline constexpr Phrase ok{"OK"};
inline constexpr Phrase yes{"Yes", "Oui"};
inline constexpr Phrase no{"No", "Non"};
inline constexpr Phrase cancel{"Cancel", "Annuler"};
inline constexpr Phrase modify{"Modify", "Modifier"};
inline constexpr Phrase remove{"Delete", "Supprimer"};

inline constexpr Phrase warning{"Warning!", "Attention!"};
inline constexpr Phrase advice{"Advice!", "Conseil!"};
inline constexpr Phrase wrongDate{"There is a problem in the date.", "La date est erronée."};

// ListTable writes this heading when it is built, and the next one when it is relabelled; in
// English they differ by the colon, in French not at all.
inline constexpr Phrase selectedList{"Selected list", "Liste choisie:"};
inline constexpr Phrase selectedListRelabelled{"Selected list:", "Liste choisie:"};
inline constexpr Phrase list{"list", "liste"};
// This and "J0+" read the same in both languages, so ListTable::relabel() leaves them standing.
inline constexpr Phrase number{"n°"};
inline constexpr Phrase j0Plus{"J0+"};

inline constexpr Phrase updatingData{"Updating data", "Actualisation des données"};
inline constexpr Phrase loading{"Loading...", "Chargement..."};
// Shown beneath the hourglass, followed by doNotLeave, on one line each; a longer translation is
// shrunk to fit, not wrapped.
inline constexpr Phrase mightTakeMinutes{"This might take a few minutes.",
                                         "Cela peut prendre quelques minutes."};
inline constexpr Phrase doNotLeave{"Please do not leave.", "Ne quittez pas l'application."};

}  // namespace varuno::texts
