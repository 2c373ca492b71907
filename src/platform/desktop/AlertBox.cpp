#include "platform/desktop/AlertBox.h"

#include <QCloseEvent>
#include <QGridLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QWindow>
#include <utility>

#include "platform/desktop/Conversions.h"

namespace varuno {
namespace {

// A longer message could push the buttons off the screen.
constexpr qsizetype longestUnscrolledMessage = 1200;
constexpr int scrollingMessageWidth = 420;

}  // namespace

AlertBox::AlertBox(const Alert& alert, QWidget* parent, Alerts::Listener onAnswer)
    : QMessageBox(parent), onAnswer_(std::move(onAnswer)) {
    const QString title = toQt(alert.title);
    const QString message = toQt(alert.message);
    const bool scrolls = message.size() > longestUnscrolledMessage;
    setWindowTitle(title);
    // The informative text would read markup, and a window's title may be cut: both go in the main text.
    setTextFormat(Qt::PlainText);
    setText(scrolls ? title : title + QStringLiteral("\n\n") + message);

    for (std::size_t index = 0; index < alert.buttons.size(); ++index) {
        // Buttons of this one role keep their order on every desktop.
        QPushButton* button =
            addButton(toQt(alert.buttons[index]).replace(u'&', QStringLiteral("&&")), ActionRole);
        connect(button, &QPushButton::clicked, this, [this, index] {
            hide();
            if (const auto listener = std::exchange(onAnswer_, {})) listener(index);
        });
    }
    if (scrolls) addScrollingMessage(message);

    // A modal box would also keep the window from closing: nobody could leave without agreeing to it.
    setModal(false);
    if (parent) parent->windowHandle()->installEventFilter(this);
}

void AlertBox::withdraw() {
    onAnswer_ = {};
    hide();
}

bool AlertBox::eventFilter(QObject* watched, QEvent* event) {
    if (!watched->isWindowType()) return QMessageBox::eventFilter(watched, event);
    const QEvent::Type type = event->type();
    // The window must still learn that a button held since before the alert is up again.
    if (!isVisible() || type == QEvent::MouseButtonRelease) return false;
    if (type == QEvent::MouseButtonPress || type == QEvent::KeyPress) activateWindow();
    return event->isInputEvent() || type == QEvent::Drop;
}

void AlertBox::closeEvent(QCloseEvent* event) {
    // A button closes the box from within; the window's own cross does not.
    event->setAccepted(clickedButton() != nullptr);
}

void AlertBox::keyPressEvent(QKeyEvent* event) {
    if (!event->matches(QKeySequence::Cancel)) QMessageBox::keyPressEvent(event);
}

void AlertBox::addScrollingMessage(const QString& message) {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    auto* view = new QPlainTextEdit(message, this);
    view->setReadOnly(true);
    view->setFocusPolicy(Qt::ClickFocus);
    view->setMinimumWidth(scrollingMessageWidth);
    grid->addWidget(view, 1, 0, 1, grid->columnCount());
}

}  // namespace varuno
