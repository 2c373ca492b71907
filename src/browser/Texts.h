// The texts of the screens of topics and lessons.
#pragma once

#include "common/Texts.h"

namespace varuno::browser::texts {

using namespace varuno::texts;

// Holds each phrase as a pair, English first and French second. Context::say picks one of the two
// by the user's language. Inside browser, texts:: finds this namespace and not the outer one, so
// the using-directive is what makes common phrases such as texts::modify reachable there.
inline constexpr Phrase modifyColour{"Modify color", "Modifier la couleur"};
inline constexpr Phrase viewOrModifyLessons{"View or modfiy lessons", "Voir ou modifier les cours"};
inline constexpr Phrase modifyName{"Modify name", "Modifier le nom"};

inline constexpr Phrase reallyDeleteLesson{"Do you really want to delete this lesson?",
                                           "Voulez-vous vraiment supprimer ce cours?"};

inline constexpr Phrase topicName{"Topic name:", "Nom du thème:"};
inline constexpr Phrase lessonName{"Lesson name:", "Nom du cours:"};
inline constexpr Phrase j0{"D0:", "J0:"};
inline constexpr Phrase lessonNameTaken{
    "You can't choose this name as another lesson has the same one.",
    "Vous ne pouvez pas choisir ce nom car il est déjà attribué à un autre cours."};

inline constexpr Phrase lessons{"lessons", "cours"};

}  // namespace varuno::browser::texts
