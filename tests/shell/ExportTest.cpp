/*
 * Opens the export row in the menu of a simulated phone and checks the exported text, the copy
 * saved through Qt's file dialog, and the alerts when a step fails. The export is written to
 * exportFileName in the documents folder as the row is tapped, and the dialog copies that file
 * once it is accepted, so a test can change the file between the two steps. Failures of writing
 * are therefore set before the tap. The apple build hands the same file to a mail command instead
 * of a dialog.
 */
#include "store/Export.h"

#include <gmock/gmock.h>

#include <pwd.h>
#include <unistd.h>

#include <QFileDialog>
#include <QLineEdit>
#include <QStandardPaths>
#include <thread>

#include "support/Phone.h"

namespace varuno::test {
namespace {

using testing::HasSubstr;

// Searches the window's children anew on each call and gives null when no dialog is there. The
// tests use that null as proof that the sheet is gone, so the pointer is not kept across an
// accept.
QFileDialog* shareSheet(const Phone& phone) {
    return phone.window().findChild<QFileDialog*>();
}

// Stands for the user typing a name and pressing the save button. The ASSERT inside returns from
// this helper only, so a calling test runs on after it fails.
void saveCopyAs(Phone& phone, std::string_view name) {
    QDialog* dialog = shareSheet(phone);
    ASSERT_TRUE(dialog);
    // A full path, so that the copy lands in the phone's documents whatever folder the sheet is
    // showing.
    dialog->findChild<QLineEdit*>()->setText(phone.documents().pathOf(name).c_str());
    dialog->accept();
    Phone::paint();
    phone.settle();
}

// List 1 counted from 20/12/2026: 2 days later is 22/12, 12 days later 1/1/2027, 154 days later
// 23/5/2027. Days and months have no leading zero.
constexpr std::string_view revisionDates =
    "22/12/2026, 24/12/2026, 27/12/2026, 1/1/2027, 9/1/2027, 23/1/2027, 7/2/2027, 28/2/2027, 21/3/2027, "
    "11/4/2027, 2/5/2027, 23/5/2027";

// Compares the whole text, so each label, comma and blank line counts. List 2 is expected as well,
// though the lesson uses list 1, and no line break follows the last list.
TEST(Exporting, TheShareSheetSavesACopyOfTheWholeStoreInEitherLanguage) {
    struct Case {
        Language language;
        std::string topic, lesson, expected, saveButton;
    };
    // A std::string, because the literals below are joined to it with +, which a string_view does
    // not offer.
    const std::string dates(revisionDates);
    const std::vector<Case> cases{
        {Language::English, "History", "Revolution",
         "Topic Name: History\nLesson Name: Revolution, Selected List: 1, D0:20/12/2026, Dates of "
         "revision: " +
             dates +
             "\n\nList Name: 1\nList of Ds: 2, 4, 7, 12, 20, 34, 49, 70, 91, 112, 133, 154\n\nList Name: 2\n"
             "List of Ds: 3, 10, 30, 60, 90, 120, 150",
         "&Save"},
        {Language::French, "Histoire", "Révolution",
         "Thème: Histoire\nCours: Révolution, Liste choisie: 1, J0:20/12/2026, Dates de révision: " + dates +
             "\n\nNom de liste: 1\nListe de Js: 2, 4, 7, 12, 20, 34, 49, 70, 91, 112, 133, 154\n\n"
             "Nom de liste: 2\nListe de Js: 3, 10, 30, 60, 90, 120, 150",
         "&Enregistrer"},
    };
    for (const Case& run : cases) {
        Phone phone({.language = run.language});
        phone.addLesson(run.topic, run.lesson, {20, 12, 2026});
        phone.open(MenuRow::Export);
        ASSERT_TRUE(shareSheet(phone));
        // The label comes from Qt, so this shows that the dialog is translated along with the app.
        // The ampersand is Qt's mark for the shortcut key.
        EXPECT_EQ(shareSheet(phone)->labelText(QFileDialog::Accept).toStdString(), run.saveButton);
        saveCopyAs(phone, "copy.txt");
        EXPECT_EQ(phone.file(exportFileName), run.expected);
        // Both files are compared, as saving a copy must leave the export itself in place.
        EXPECT_EQ(phone.file("copy.txt"), run.expected);
        EXPECT_FALSE(phone.alert() || shareSheet(phone));
        EXPECT_TRUE(
            phone.shows(run.language == Language::English ? "Export all data" : "Exporter les données"));
    }
}

// The bound on reading is for the store's own files; the export of a large store may pass it.
TEST(Exporting, TheShareSheetCopiesAnExportOfAnySize) {
    Phone phone;
    phone.addLesson("History", "Revolution", {20, 12, 2026});
    phone.open(MenuRow::Export);
    // Lengthens the export to one byte past the bound after the sheet has opened. The copy can
    // have that size only if the file is read when the sheet is accepted.
    std::filesystem::resize_file(phone.documents().pathOf(exportFileName), Documents::largestStream + 1);
    saveCopyAs(phone, "copy.txt");
    EXPECT_FALSE(phone.alert());
    EXPECT_EQ(std::filesystem::file_size(phone.documents().pathOf("copy.txt")), Documents::largestStream + 1);
}

// An empty store writes no export, yet the sheet still opens. The lack of a file shows when the
// copy is attempted, and then no empty copy may be left behind.
TEST(Exporting, WithoutATopicTheSheetOpensAndAMissingFileIsReported) {
    Phone phone;
    phone.open(MenuRow::Export);
    EXPECT_FALSE(phone.documents().exists(exportFileName));
    saveCopyAs(phone, "copy.txt");
    EXPECT_THAT(phone.answer("OK").message, HasSubstr("The copy could not be saved."));
    EXPECT_FALSE(phone.documents().exists("copy.txt"));
}

TEST(Exporting, AFailedWriteKeepsTheOldFileAndOffersNothing) {
    Phone phone({.language = Language::French});
    phone.addLesson("Histoire", "Révolution", {20, 12, 2026});
    phone.putFile(exportFileName, "old");
    // Set after the lesson and the old file are in place, since those are the state that the
    // failed export must leave untouched.
    phone.failWrites(std::make_error_code(std::errc::permission_denied));
    phone.open(MenuRow::Export);
    EXPECT_THAT(phone.answer("OK").message, HasSubstr("l'accès a été refusé"));
    EXPECT_EQ(phone.file(exportFileName), "old");
    EXPECT_FALSE(shareSheet(phone));
}

// The system gives its reasons in English only.
TEST(Exporting, AFailureGivesTheCommonReasonsInEitherLanguage) {
    struct Case {
        int error;
        std::string english, french;
    };
    // The English column is the wording of the C library on Linux for each error, which the alert
    // quotes; the French column is the app's own.
    const std::vector<Case> cases{
        {EIO, "Input/output error", "erreur d'entrée/sortie"},
        {ENOMEM, "Cannot allocate memory", "mémoire insuffisante"},
        {EMFILE, "Too many open files", "trop de fichiers ouverts"},
        {ENFILE, "Too many open files in system", "trop de fichiers ouverts dans le système"},
        {ENAMETOOLONG, "File name too long", "nom de fichier trop long"},
        {ELOOP, "Too many levels of symbolic links", "trop de niveaux de liens symboliques"},
        {EISDIR, "Is a directory", "c'est un dossier"},
        {ENOTDIR, "Not a directory", "ce n'est pas un dossier"},
        {ETIMEDOUT, "Connection timed out", "délai de connexion dépassé"},
        {EBUSY, "Device or resource busy", "périphérique ou ressource occupés"},
        {ESTALE, "Stale file handle", "référence de fichier périmée"},
        {ENOTCONN, "Transport endpoint is not connected", "le stockage n'est pas connecté"},
        {EAGAIN, "Resource temporarily unavailable", "ressource temporairement indisponible"},
        {EINTR, "Interrupted system call", "appel système interrompu"},
        {ENXIO, "No such device or address", "périphérique ou adresse inexistants"},
        {EOPNOTSUPP, "Operation not supported", "opération non prise en charge"},
        {ENOLCK, "No locks available", "aucun verrou disponible"},
    };
    // Both phones live through all the cases, so an error told once must not keep the next one
    // from being told.
    Phone english;
    Phone french({.language = Language::French});
    for (Phone* phone : {&english, &french}) {
        phone->addLesson("History", "Revolution", {20, 12, 2026});
        phone->open(MenuRow::Export);
        // Finishes the one export that succeeds, which leaves the menu open. That is why the loop
        // below can tap the row directly.
        saveCopyAs(*phone, "copy.txt");
    }
    for (const Case& run : cases) {
        for (Phone* phone : {&english, &french}) {
            // Replaces the error of the case before. The generic category makes the number an
            // errno value.
            phone->failWrites({run.error, std::generic_category()});
            phone->tapRow(MenuRow::Export);
        }
        // For EIO the English alert has to contain "Reason: a storage error (Input/output error)."
        EXPECT_THAT(english.answer("OK").message,
                    HasSubstr("Reason: a storage error (" + run.english + ")."));
        EXPECT_THAT(french.answer("OK").message,
                    HasSubstr("Cause : une erreur de stockage (" + run.french + ")."));
    }
}

// Whoever runs the tests may have an export of their own where the sheet opens, which it would offer to
// replace.
TEST(Exporting, TheSheetAndEveryFolderOfQtAreInAHomeOfTheTestsOwn) {
    Phone phone;
    phone.open(MenuRow::Export);
    ASSERT_TRUE(shareSheet(phone));
    // Resolves symbolic links, as the temporary folder may be reached through one, and accepts a
    // folder that does not exist yet. Each path compared below goes through it.
    const auto canonical = [](const std::filesystem::path& path) {
        return std::filesystem::weakly_canonical(path);
    };
    const std::filesystem::path home = canonical(qgetenv("HOME").toStdString());
    // The account's home as the user database has it, which a changed HOME does not affect.
    // Without it the check would compare HOME with itself.
    const passwd* user = getpwuid(getuid());
    ASSERT_TRUE(user);
    EXPECT_NE(home, canonical(user->pw_dir));
    EXPECT_EQ(home.parent_path(), canonical(std::filesystem::temp_directory_path()));
    std::vector<QString> folders{shareSheet(phone)->directory().absolutePath()};
    for (const auto location :
         {QStandardPaths::HomeLocation, QStandardPaths::DocumentsLocation, QStandardPaths::DesktopLocation,
          QStandardPaths::DownloadLocation, QStandardPaths::AppDataLocation,
          QStandardPaths::GenericDataLocation, QStandardPaths::AppConfigLocation,
          QStandardPaths::GenericConfigLocation, QStandardPaths::CacheLocation,
          QStandardPaths::GenericCacheLocation, QStandardPaths::RuntimeLocation})
        folders.push_back(QStandardPaths::writableLocation(location));
    for (const QString& folder : folders) {
        const auto path = canonical(folder.toStdString());
        // Compares folder by folder and holds when home is used up first. With a home of /tmp/a,
        // the path /tmp/a/b passes and /tmp/ab does not, though it begins with the same letters.
        // Passing both ends keeps a path shorter than home within bounds.
        EXPECT_TRUE(std::mismatch(home.begin(), home.end(), path.begin(), path.end()).first == home.end())
            << path << " is not in " << home;
    }
}

TEST(Exporting, TheAppleBuildOpensAMailWindow) {
    Phone phone({.language = Language::French, .storeName = "apple"});
    phone.addLesson("Histoire", "Révolution", {20, 12, 2026});
    const auto folder = phone.documents().pathOf("");
    const QByteArray path = qgetenv("PATH");
    // Leaves the phone's own folder as the single place to look for commands, so a mail client
    // installed on the machine is not started.
    qputenv("PATH", folder.c_str());
    phone.open(MenuRow::Export);  // without a mail client

    phone.documents().write("xdg-email", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n");
    std::filesystem::permissions(folder / "xdg-email", std::filesystem::perms::owner_all);
    phone.tapRow(MenuRow::Export);
    // PATH belongs to the whole process, so it is put back as soon as the command has been
    // started.
    qputenv("PATH", path);
    // The mail client is another process, so this one wait is real.
    for (int tries = 0; tries < 1000 && phone.file("xdg-email.arguments").empty(); ++tries)
        std::this_thread::sleep_for(10ms);
    EXPECT_EQ(phone.file("xdg-email.arguments"), "--utf8|--subject|Varuno - toutes mes données|--attach|" +
                                                     (folder / exportFileName).string() + "|");
    EXPECT_FALSE(shareSheet(phone));
}

}  // namespace
}  // namespace varuno::test
