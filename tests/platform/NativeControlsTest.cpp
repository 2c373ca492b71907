/*
 * Checks text fields backed by QLineEdit, alerts backed by QMessageBox, and the lock on a folder.
 * Text reaches a field by typing, input method or clipboard, and where a field test listens, its
 * callback overwrites `heard`, so the log holds the latest text alone. The alert tests append to
 * the same log, which lets them check the order of answers too. Positions given to the handset are
 * in content units, not window pixels.
 */
#include <QApplication>
#include <QClipboard>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QWindow>

#include "PlatformTest.h"
#include "platform/FolderLock.h"
#include "platform/TextField.h"
#include "platform/Tweens.h"

namespace varuno::test {
namespace {

using Fields = PlatformTest;

class Alerting : public PlatformTest {
protected:
    void show(Alert alert) {
        // The alert is captured by value because the answer comes after show() has returned. For
        // the buttons No, Cancel, Yes, a press on the last arrives as 2 and logs "First:Yes".
        handset.platform().alerts().show(alert, root.lifetime(), [this, alert](std::size_t button) {
            heard.push_back(alert.title + ":" + alert.buttons.at(button));
        });
    }

    // findChild gives null when there is no message box, so call this only while an alert is open.
    QMessageBox& box() const { return *handset.window().findChild<QMessageBox*>(); }
};

TEST_F(Fields, FollowTheirGroupAndLeaveWithIt) {
    Group& page = root.add();
    addTextField(page, {.at = {200, 300}, .size = {200, 100}});
    moveTo(page, {400, 0});
    handset.settle();
    ASSERT_EQ(handset.fields().size(), 1U);
    EXPECT_EQ(handset.fields()[0].centre(), (Point{600, 300}));
    // Fields are reported in content units, so a window of another size must leave the centre at
    // 600.
    handset.window().resize(540, 960);
    Handset::paint();
    EXPECT_EQ(handset.fields()[0].centre(), (Point{600, 300}));
    // The centre goes to 200 + 1080 = 1280 and the left edge to 1180, past the screen's width of
    // 1080, so the field must leave the list.
    moveTo(page, {1080, 0});
    handset.settle();
    EXPECT_THAT(handset.fields(), IsEmpty());
}

TEST_F(Fields, TakeAccentsAndInputMethods) {
    addTextField(root, {.at = {500, 300}, .size = {800, 100}},
                 [this](const std::string& text) { heard = {text}; });
    endEvent();
    handset.type(500, 300, "Éœ ");
    QInputMethodEvent composed;
    // A commit string brings finished text without key presses, so it takes another way into the
    // field than the typing above.
    composed.setCommitString("数学");
    QApplication::sendEvent(handset.window().findChild<QLineEdit*>(), &composed);
    EXPECT_THAT(heard, ElementsAre("Éœ 数学"));
}

TEST_F(Fields, PastedLinesBecomeOne) {
    addTextField(root, {.at = {500, 300}, .size = {800, 100}},
                 [this](const std::string& text) { heard = {text}; });
    // The pair \r\n counts as one break and gives one space; the last \n gives the space at the
    // end.
    QApplication::clipboard()->setText("The\r\nheart\n");
    handset.window().findChild<QLineEdit*>()->paste();
    EXPECT_THAT(heard, ElementsAre("The heart "));
}

TEST_F(Fields, DropControlCharactersAndKeepTheCursorAfterWhatCameBefore) {
    addTextField(root, {.at = {500, 300}, .size = {800, 100}, .text = "Heart"},
                 [this](const std::string& text) { heard = {text}; });
    QString pasted;
    // An x follows each control character, so seven x's in a row show that the controls went, tab
    // included, and nothing else did.
    for (const char16_t control : {0x00, 0x09, 0x1b, 0x1f, 0x7f, 0x80, 0x9f}) {
        pasted += QChar(control);
        pasted += u'x';
    }
    // U+0085 is a line break, so unlike its neighbours 0x80 and 0x9f it turns into a space.
    pasted += QChar(0x85);
    auto& edit = *handset.window().findChild<QLineEdit*>();
    edit.setCursorPosition(2);
    QApplication::clipboard()->setText(pasted);
    edit.paste();
    EXPECT_THAT(heard, ElementsAre("Hexxxxxxx art"));
    // The cursor stood at 2; seven x's and one space bring it to 10, just before "art".
    EXPECT_EQ(edit.cursorPosition(), 10);
}

TEST_F(Fields, KeepTextsOfAnyLength) {
    // QLineEdit holds 32767 characters by default, so this length is cut short unless the field
    // raises that limit.
    const std::string pasted(40'000, 'a');
    TextField& field = addTextField(root, {.at = {500, 300}, .size = {800, 100}, .text = "b"},
                                    [this](const std::string& text) { heard = {text}; });
    auto& edit = *handset.window().findChild<QLineEdit*>();
    edit.end(false);
    QApplication::clipboard()->setText(QString::fromStdString(pasted));
    edit.paste();
    ASSERT_THAT(heard, testing::SizeIs(1));
    EXPECT_EQ(heard[0], "b" + pasted);
    field.setText(pasted + pasted);
    EXPECT_EQ(field.text(), pasted + pasted);
}

TEST_F(Fields, ANumberFieldKeepsItsFirstDigitsOnly) {
    addTextField(root, {.at = {500, 300}, .size = {800, 100}, .keyboard = Keyboard::Number, .longest = 2},
                 [this](const std::string& text) { heard = {text}; });
    endEvent();
    // The minus, the letter, the point, the Arabic-Indic digit and the space are dropped. That
    // leaves 0, 7 and 9, and `longest` cuts off the 9; the leading zero stays because the value is
    // text.
    handset.type(500, 300, "-a0.٣ 79");
    EXPECT_THAT(heard, ElementsAre("07"));
    EXPECT_EQ(handset.fields()[0].text, "07");
}

TEST_F(Alerting, QueuesInOrderAndKeepsTheButtonsInOrder) {
    show({"First", "", {"No", "Cancel", "Yes"}});
    show({"Second", "", {"OK"}});
    Handset::paint();
    EXPECT_THAT(heard, IsEmpty());
    auto buttons = box().findChildren<QPushButton*>();
    // findChildren promises nothing about places on the screen, so the buttons are sorted by x
    // before their texts are joined.
    std::ranges::sort(buttons, {}, &QWidget::x);
    EXPECT_EQ(buttons.at(0)->text() + buttons.at(1)->text() + buttons.at(2)->text(), "NoCancelYes");
    handset.answer("Yes");
    handset.answer("OK");
    EXPECT_THAT(heard, ElementsAre("First:Yes", "Second:OK"));
    EXPECT_FALSE(handset.alert());
}

TEST_F(Alerting, ShowsPlainTextAndClosesOnlyByAButton) {
    show({"Title", "<b>x</b>", {"OK"}});
    EXPECT_EQ(box().windowTitle(), "Title");
    EXPECT_EQ(box().text(), "Title\n\n<b>x</b>");
    EXPECT_EQ(box().textFormat(), Qt::PlainText);
    // With a single button, QMessageBox by itself treats Escape and a close as a press on it, so
    // both are tried here and must leave the box open and unanswered.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(&box(), &escape);
    box().close();
    EXPECT_TRUE(box().isVisible());
    EXPECT_THAT(heard, IsEmpty());
}

TEST_F(Alerting, KeepsInputFromTheWindowButLetsItClose) {
    addListener(root, {0, 0, 1080, 1920}, "pad");
    const auto click = [this] {
        for (const auto type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            const QPointF at(50, 50);
            // The last button argument is the state after the event: held at the press, none at
            // the release.
            QMouseEvent event(type, at, handset.window().mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, {});
            QApplication::sendEvent(handset.window().windowHandle(), &event);
        }
    };
    show({"Title", "Text", {"OK"}});
    // Qt drops the desktop's request to close a window that lies under a modal one.
    EXPECT_FALSE(QApplication::modalWindow());
    // This click must leave no trace: the log starts with the answer, and the pad hears only the
    // click after it.
    click();
    handset.answer("OK");
    click();
    EXPECT_THAT(heard, ElementsAre("Title:OK", "pad began", "pad ended"));
}

TEST_F(Alerting, AVeryLongMessageLeavesTheButtonOnTheScreen) {
    std::string names;
    // About 11,900 characters without a line break.
    for (int lesson = 0; lesson < 1000; ++lesson) names += "Lesson " + std::to_string(lesson) + ", ";
    show({"Title", names, {"OK"}});
    Handset::paint();
    EXPECT_LT(box().height(), box().screen()->size().height());
}

TEST(FolderLocks, OneHolderAtATime) {
    const Handset handset;
    const auto folder = handset.documents().pathOf("");
    {
        const FolderLock first(folder);
        EXPECT_FALSE(first.isHeldByAnother());
        // A second lock in the same process counts as another holder. The temporary is gone at the
        // end of the line, while `first` holds on until its block ends.
        EXPECT_TRUE(FolderLock(folder).isHeldByAnother());
    }
    EXPECT_FALSE(FolderLock(folder).isHeldByAnother());
}

}  // namespace
}  // namespace varuno::test
