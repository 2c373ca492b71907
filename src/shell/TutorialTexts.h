// The words of the tutorial's seven slides.
#pragma once

#include <array>

#include "common/Phrase.h"

namespace varuno::shell::texts {

// The text of slide 0, which has no picture and so gets a taller box than the captions. The
// intervals all count from D0, not from the revision before: a lesson first learnt on the 1st is
// due on the 3rd, 5th, 8th and 13th. The French says J0 for the same day.
inline constexpr Phrase tutorialIntro{
    "Please read this short tutorial carefully.\n\n"
    "VARUNO lets you apply the method of Ds easily, without losing time, and helps you stay organised.\n\n"
    "The method rests on spaced learning: to remember a lesson, you revise it on D0+2, 4, 7, 12, 20, 34, 50 "
    "and so on, or at other intervals of your choice. D0 is the day you first learnt it.",
    "Merci de lire attentivement ce court tutoriel.\n\n"
    "VARUNO vous permet d'appliquer la méthode des Js facilement, sans perdre de temps, et de rester "
    "organisé(e).\n\n"
    "Cette méthode repose sur l'apprentissage espacé\u00a0: pour retenir un cours, vous le révisez à J0+2, "
    "4, 7, 12, 20, 34, 50 et ainsi de suite, ou à d'autres intervalles de votre choix. J0 est le jour où "
    "vous l'avez appris pour la première fois."};

// The position decides the slide and the picture: the first caption goes with slide 1 and "Tuto
// 1", the fifth with slide 5, so a change of order needs the pictures renamed in both languages.
// The array's size is tied to lastSlide in the tutorial's code: a sixth caption would land on
// slide 6, over the closing text. The second caption quotes the page title texts::workOfTheDay,
// which must stay the same in both places.
inline constexpr std::array<Phrase, 5> tutorialCaptions{{
    {"This is how you add a lesson. If the revision intervals do not suit you, modify a list of Ds or create "
     "a new one from the menu, which the button at the top left opens.",
     "Voici comment ajouter un cours. Si les intervalles de révision ne vous conviennent pas, modifiez une "
     "liste de Js ou créez-en une depuis le menu, avec le bouton en haut à gauche."},
    {"Each day, the lessons due appear on the \"Work of the day\" page. Tick those you have revised. The "
     "others come back the next day, in orange.",
     "Chaque jour, les cours à revoir apparaissent sur la page «\u00a0Révisions du jour\u00a0». Cochez ceux "
     "que vous avez révisés\u00a0: les autres reviendront le lendemain."},
    {"From the lessons due, you can build your revision planning for the day.",
     "À partir des cours à revoir, vous pouvez bâtir votre planning de la journée. Un travail organisé est "
     "un travail plus efficace\u00a0!"},
    {"In the \"Tomorrow\" section you can prepare your planning the day before. The next day it moves to "
     "\"Today\" by itself.",
     "La section «\u00a0Demain\u00a0» vous permet de préparer votre planning la veille. Le lendemain, il "
     "passe tout seul dans «\u00a0Aujourd'hui\u00a0»."},
    {"The button at the top left, or a swipe from the left edge of the screen, opens the menu. There you can "
     "create lists of Ds, modify or delete lessons, and much more.",
     "Le bouton en haut à gauche, ou un glissement depuis le bord gauche de l'écran, ouvre le menu. Vous "
     "pourrez y créer des listes de Js, modifier ou supprimer des cours, et bien plus encore."},
}};

// The text of the last slide, where the tick replaces the right arrow. It repeats the two points
// of texts::firstAdvice, regular exports and an unchanged phone date, so the two texts should keep
// saying the same. It is fitted into less than half the height of the introduction, and much
// longer words would have to shrink or overflow.
inline constexpr Phrase tutorialClosing{
    "The same menu exports the data you have entered. Do so regularly, so that a copy exists outside your "
    "phone.\n\n"
    "Never change your phone's date: the app works from it.\n\n"
    "Enjoy Varuno, and good luck with your revision!",
    "Ce même menu permet d'exporter vos données. Faites-le régulièrement, afin d'en garder une copie hors de "
    "votre téléphone.\n\n"
    "Ne changez jamais la date de votre téléphone\u00a0: l'application en dépend.\n\n"
    "Bonne utilisation, et bonnes révisions\u00a0!"};

}  // namespace varuno::shell::texts
