// The texts of the start-up, the pager, the side menu and its windows.
#pragma once

#include "common/Texts.h"

namespace varuno::shell::texts {

using namespace varuno::texts;

inline constexpr std::string_view appName = "Varuno";
// The English text comes first and the French second, here and in each pair below.
inline constexpr Phrase alreadyOpen{"Varuno is already open.", "Varuno est déjà ouvert."};

// Shown where no language has been chosen yet, so the one text holds both languages.
inline constexpr Phrase welcome{"Welcome! Bienvenue!"};
inline constexpr Phrase selectALanguage{"Please select a language. Choisissez une langue."};
// Each language is named in its own words, so that its speakers find it whatever the current
// language is.
inline constexpr Phrase english{"English"};
inline constexpr Phrase french{"Français"};
inline constexpr Phrase termsTitle{"Terms of use", "Conditions d'utilisation"};
// Neighbouring literals join into one string, and only the comma after "competitive exam." parts
// English from French. Without it both would run together as a single text.
inline constexpr Phrase terms{
    "By using Varuno you agree to be bound by these terms of use, which its makers may change at any time. "
    "If you do not agree with them, you must stop using the app at once. If you go on using it, you accept "
    "them.\n\n"
    "Varuno is an aid to learning. Neither the app nor anyone or anything related to it can be held "
    "responsible for a failed exam or competitive exam.",
    "En utilisant Varuno, vous vous engagez à respecter les présentes conditions d'utilisation, que ses "
    "créateurs peuvent être amenés à modifier.\n\n"
    "Varuno est une aide à l'apprentissage. Ni l'application, ni rien de ce qui s'y rattache ne saurait être "
    "tenu pour responsable d'un échec à un examen ou à un concours."};
inline constexpr Phrase agree{"I agree", "J'accepte"};
inline constexpr Phrase firstAdviceTitle{"Advice to start", "Deux conseils pour commencer"};
inline constexpr Phrase firstAdvice{
    "1. Export your data regularly, so that a copy exists outside your phone: press the button at the top "
    "left of the screen, then \"Export all data\".\n\n"
    "2. Never change your phone's date: the app relies on it to plan your revisions.",
    "1. Exportez régulièrement vos données afin d'en garder une copie hors de votre téléphone\u00a0: "
    "appuyez sur le bouton en haut à gauche de l'écran, puis sur «\u00a0Exporter les données\u00a0».\n\n"
    "2. Ne changez jamais la date de votre téléphone\u00a0: l'application s'en sert pour planifier "
    "vos révisions."};

// The button it names is labelled by confirm, "Confirm" or "Valider", so those words have to
// change together. "Ds" and "Js" are the same thing: days counted from the first one, D0 in
// English and J0 (jour) in French.
inline constexpr Phrase listsNeedRepair{
    "Some lessons might have been not fully associated with their list of Ds.\n"
    "Please re-select a list on the next screen and press the 'Confirm' button.\n"
    "We apologize for the inconvenience.",
    "Il se pourrait que des cours aient été mal associés à leur liste de Js.\n"
    "Merci de re-sélectionner une liste sur l'écran qui va suivre puis de cliquer sur 'valider'.\n"
    "Nous nous excusons du désagrément."};
inline constexpr Phrase selectAList{"Please select a list for this lesson:",
                                    "Merci de sélectionner une liste pour ce cours:"};
inline constexpr Phrase confirm{"Confirm", "Valider"};

// The button it quotes is properDate, whose label ends with a full stop in English but not in
// French. The quotations follow that difference.
inline constexpr Phrase dateWentBack{
    "The date of your phone is lower than yesterday's date. Please change the date of your phone and restart "
    "the app or press the button 'It's the proper date.' in order to consider today's date as the proper "
    "date. The app will then start with the today's revisions0",
    "La date de votre téléphone est inférieure à la date d'hier. Rétablissez la date de votre téléphonne et "
    "redémarrez l'application ou appuyez sur le bouton 'C'est la bonne date' afin de considérer que la date "
    "d'aujourd'hui est la bonne date. L'application recommencera alors avec les cours à revoir à la nouvelle "
    "date d'aujourd'hui."};
// This and properDate are the two possible answers to dateWentBack.
inline constexpr Phrase willChangeTheDate{"I'm going to change the date.", "Je vais changer la date"};
inline constexpr Phrase properDate{"It's the proper date.", "C'est la bonne date"};
// The first half of a sentence that dateIsRestored ends. The languages break at different places,
// "when" closing this half in English and "quand" opening the next in French, so neither half can
// be reused alone. Neither brings a space for the join.
inline constexpr Phrase restartWhen{"Please restart the app when", "Merci de redémarrer l'appli"};
inline constexpr Phrase dateIsRestored{"the date is restored.", "quand la date est rétablie."};
// A whole sentence, unlike restartWhen, so it can stand alone.
inline constexpr Phrase restart{"Please restart the app.", "Merci de redémarrer l'appli."};

// It promises another try with the next change, so it suits only an app that goes on running. At
// closing, changesLost takes its place, because no later change will come.
inline constexpr Phrase couldNotSave{
    "The change could not be saved. Your earlier data is intact, and the app will try again with the next "
    "change.",
    "La modification n'a pas pu être enregistrée. Vos données précédentes sont intactes et l'application "
    "réessaiera à la prochaine modification."};
inline constexpr Phrase changesLost{
    "The latest changes could not be saved, and are lost as the app closes.",
    "Les dernières modifications n'ont pas pu être enregistrées et sont perdues à la fermeture de "
    "l'application."};
// The closing colon calls for the names of the files after it. This is the mildest of three cases:
// the file could be moved out of the way, so the app can go on and save.
inline constexpr Phrase filesMovedAside{
    "Some data could not be read. It was set aside under a new name, and the app starts without it:",
    "Certaines données sont illisibles. Elles ont été mises de côté sous un nouveau nom et l'application "
    "démarre sans elles\u00a0:"};
// Here the file is still in its place, and saving would overwrite it. The app runs on but saves
// nothing, which the user must know before entering more data.
inline constexpr Phrase fileIsStuck{
    "This file can neither be read nor set aside. So as not to overwrite it, the app will save nothing:",
    "Ce fichier ne peut être ni lu ni mis de côté. Pour ne pas l'écraser, l'application n'enregistrera "
    "rien\u00a0:"};
// Unlike fileIsStuck, this one also announces that the app closes.
inline constexpr Phrase cannotRead{
    "This file cannot be read. So as to leave your data as it is, the app saves nothing and closes:",
    "Ce fichier ne peut pas être lu. Pour laisser vos données telles quelles, l'application n'enregistre "
    "rien et se ferme\u00a0:"};
// A fragment without capital or full stop, to be set within or after other words.
inline constexpr Phrase tooLargeToRead{"too large to be read", "trop volumineux pour être lu"};
// It differs from filesMovedAside in that no data of the app is lost: the thing only stood where a
// file belongs. An example is a folder called "save.pending", which AtomicFiles::settle() sets
// aside.
inline constexpr Phrase setAsideWhileSaving{
    "Something that the app did not make stood in the place of one of its files. It was set aside, "
    "untouched, "
    "under a new name:",
    "Un élément que l'application n'a pas créé occupait la place de l'un de ses fichiers. Il a été mis de "
    "côté, intact, sous un nouveau nom\u00a0:"};
inline constexpr Phrase couldNotExport{"Your data could not be exported.",
                                       "Vos données n'ont pas pu être exportées."};
inline constexpr Phrase couldNotCopy{"The copy could not be saved.", "La copie n'a pas pu être enregistrée."};
// The space at the end belongs to the text, and the causes below start in lower case to follow it:
// "Reason: the storage is full."
inline constexpr Phrase reason{"Reason: ", "Cause : "};
inline constexpr Phrase storageIsFull{"the storage is full.", "l'espace de stockage est plein."};
inline constexpr Phrase accessDenied{"access was denied.", "l'accès a été refusé."};
inline constexpr Phrase storageIsReadOnly{"the storage is read-only.", "le stockage est en lecture seule."};
inline constexpr Phrase notFound{"the file or its folder does not exist.",
                                 "le fichier ou son dossier n'existe pas."};
// The counterpart of tooLargeToRead for writing: the file is refused before it exists, as it could
// not be read back.
inline constexpr Phrase fileWouldBeTooLarge{"the file would be too large to be read again.",
                                            "le fichier serait trop volumineux pour être relu."};
// It has no full stop, unlike the causes above, so more words can follow it.
inline constexpr Phrase storageFailed{"a storage error", "une erreur de stockage"};
// The system's words for its common failures, which it gives in English only.
inline constexpr Phrase inputOutputError{"Input/output error", "erreur d'entrée/sortie"};
// The English side repeats the system's message letter for letter. Restyling it, even by a capital
// or a full stop, would make it differ from what the system gives.
inline constexpr Phrase outOfMemory{"Cannot allocate memory", "mémoire insuffisante"};
// The limit of one process, whereas the next one is the limit of the whole system.
inline constexpr Phrase tooManyOpenFiles{"Too many open files", "trop de fichiers ouverts"};
// The message above is the beginning of this one, so a comparison by prefix would confuse the two.
// Only whole texts tell them apart.
inline constexpr Phrase tooManyOpenFilesInSystem{"Too many open files in system",
                                                 "trop de fichiers ouverts dans le système"};
inline constexpr Phrase nameTooLong{"File name too long", "nom de fichier trop long"};
// The usual cause is links that lead back to each other.
inline constexpr Phrase tooManyLinks{"Too many levels of symbolic links",
                                     "trop de niveaux de liens symboliques"};
// A file was expected and a folder found. The next message is the reverse: a part of the path that
// should be a folder is something else.
inline constexpr Phrase isAFolder{"Is a directory", "c'est un dossier"};
inline constexpr Phrase isNotAFolder{"Not a directory", "ce n'est pas un dossier"};
inline constexpr Phrase timedOut{"Connection timed out", "délai de connexion dépassé"};
inline constexpr Phrase busy{"Device or resource busy", "périphérique ou ressource occupés"};
// Typical of network storage, when an open file has gone on the server's side.
inline constexpr Phrase staleFile{"Stale file handle", "référence de fichier périmée"};
// The French speaks of the storage rather than of an endpoint. On Linux, file access gets this
// error when the process that serves a FUSE mount is gone.
inline constexpr Phrase notConnected{"Transport endpoint is not connected", "le stockage n'est pas connecté"};
// A passing state, in which the same call may succeed later.
inline constexpr Phrase unavailableForNow{"Resource temporarily unavailable",
                                          "ressource temporairement indisponible"};
// A signal broke off the call before it was done.
inline constexpr Phrase interrupted{"Interrupted system call", "appel système interrompu"};
inline constexpr Phrase noSuchDevice{"No such device or address", "périphérique ou adresse inexistants"};
inline constexpr Phrase notSupported{"Operation not supported", "opération non prise en charge"};
inline constexpr Phrase noLocks{"No locks available", "aucun verrou disponible"};

// The tutorial's second caption quotes this title in both languages, so a new title has to be
// copied there.
inline constexpr Phrase workOfTheDay{"Work of the day", "Révisions du jour"};
// One text is enough, as the word is the same in French; "Menu" below is such a case too.
inline constexpr Phrase planning{"Planning"};
inline constexpr Phrase newLesson{"New lesson", "Ajouter un nouveau cours"};
inline constexpr Phrase menu{"Menu"};

inline constexpr Phrase modifyLessons{"Modify or view lessons", "Modifier ou voir les cours"};
inline constexpr Phrase newList{"New list of Ds", "Nouvelle liste de Js"};
inline constexpr Phrase myLists{"My lists of Ds", "Mes listes de Js"};
inline constexpr Phrase allDates{"See all dates of lessons", "Voir les dates des cours"};
// The English equals that of allDates, so the change of label can be seen in French only.
inline constexpr Phrase allDatesRelabelled{"See all dates of lessons", "Voir toutes les dates"};
inline constexpr Phrase workOfTheWeek{"Work of the week", "Révisions de la semaine"};
inline constexpr Phrase language{"Language", "Langue"};
inline constexpr Phrase homepage{"Homepage", "Page d'accueil"};
// The French label has a fixed line break before its last word, so its place needs room for two
// lines.
inline constexpr Phrase searchLessons{"Search lessons for a day", "Chercher les cours à une\ndate"};
// firstAdvice quotes this label word for word.
inline constexpr Phrase exportAllData{"Export all data", "Exporter les données"};
inline constexpr Phrase watchTutorial{"Watch tutorial", "Voir le tutoriel"};

inline constexpr Phrase searchADate{"Search a date", "Chercher une date"};
inline constexpr Phrase mailSubject{"Varuno - all my data", "Varuno - toutes mes données"};
// The language of the words that the desktop's own save dialog brings.
inline constexpr Phrase dialogLocale{"en", "fr"};

}  // namespace varuno::shell::texts
