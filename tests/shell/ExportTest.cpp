#include "store/Export.h"

#include <gmock/gmock.h>

#include <QFileDialog>
#include <QLineEdit>
#include <thread>

#include "support/Phone.h"

namespace varuno::test {
namespace {

using testing::HasSubstr;
using testing::StartsWith;

QFileDialog* shareSheet(const Phone& phone) {
    return phone.window().findChild<QFileDialog*>();
}

void saveCopyAs(Phone& phone, std::string_view name) {
    QDialog* dialog = shareSheet(phone);
    ASSERT_TRUE(dialog);
    dialog->findChild<QLineEdit*>()->setText(phone.documents().pathOf(name).c_str());
    dialog->accept();
    Phone::paint();
    phone.settle();
}

TEST(Exporting, TheShareSheetSavesACopy) {
    Phone phone;
    phone.addLesson("History", "Revolution", {20, 12, 2026});
    phone.open(MenuRow::Export);
    saveCopyAs(phone, "copy.txt");
    EXPECT_THAT(phone.file(exportFileName),
                StartsWith("Topic Name: History\nLesson Name: Revolution, Selected List: 1"));
    EXPECT_EQ(phone.file("copy.txt"), phone.file(exportFileName));
    EXPECT_FALSE(phone.alert() || shareSheet(phone));
    EXPECT_TRUE(phone.shows("Export all data"));
}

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
    phone.documents().write(exportFileName, "old");
    phone.failWrites(std::make_error_code(std::errc::permission_denied));
    phone.open(MenuRow::Export);
    EXPECT_THAT(phone.answer("OK").message, HasSubstr("l'accès a été refusé"));
    EXPECT_EQ(phone.file(exportFileName), "old");
    EXPECT_FALSE(shareSheet(phone));
}

TEST(Exporting, TheAppleBuildOpensAMailWindow) {
    Phone phone({.language = Language::French, .storeName = "apple"});
    phone.addLesson("Histoire", "Révolution", {20, 12, 2026});
    const auto folder = phone.documents().pathOf("");
    const QByteArray path = qgetenv("PATH");
    qputenv("PATH", folder.c_str());
    phone.open(MenuRow::Export);  // without a mail client

    phone.documents().write("xdg-email", "#!/bin/sh\nprintf '%s|' \"$@\" > \"$0.arguments\"\n");
    std::filesystem::permissions(folder / "xdg-email", std::filesystem::perms::owner_all);
    phone.tapRow(MenuRow::Export);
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
