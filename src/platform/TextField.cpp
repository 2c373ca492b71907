#include "platform/TextField.h"

#include <QLineEdit>
#include <QRegularExpressionValidator>
#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/Stage.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/Fonts.h"
#include "platform/desktop/Window.h"

namespace varuno {
namespace {

constexpr double fontShareOfHeight = 0.6;

// The fields lie on the app's own light surfaces, whatever the desktop's theme.
QPalette withoutBackground(QPalette palette) {
    palette.setColor(QPalette::Base, Qt::transparent);
    palette.setColor(QPalette::Text, Qt::black);
    palette.setColor(QPalette::PlaceholderText, QColor(0, 0, 0, 110));
    return palette;
}

void takeDigitsOnly(QLineEdit& edit) {
    edit.setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("[0-9]*")), &edit));
    edit.setInputMethodHints(Qt::ImhDigitsOnly);
}

// A name may be as long as the user likes; the widget would keep only its first 32,767 characters.
constexpr int noLimit = std::numeric_limits<int>::max();

// Pasted line breaks show as blanks in the field, but would stay in its text, and so would the other
// control characters (tab, escape, NUL and the like), which nothing shows and every file would carry.
QString cleaned(QString text) {
    static const QRegularExpression lineBreak(QStringLiteral("\\R"));
    text.replace(lineBreak, QStringLiteral(" "));
    text.removeIf([](QChar character) { return character.category() == QChar::Other_Control; });
    return text;
}

// Keeps the cursor after what was before it.
void clean(QLineEdit& edit) {
    const QString text = edit.text();
    const QString kept = cleaned(text);
    if (kept == text) return;
    const auto cursor = cleaned(text.left(edit.cursorPosition())).size();
    edit.setText(kept);
    edit.setCursorPosition(static_cast<int>(cursor));
}

}  // namespace

TextField::TextField(Group& parent, const TextFieldLook& look)
    : Object(parent),
      edit_(new QLineEdit(&stage().window().surface())),
      box_(Box::anchored(look.size, anchor::centre)),
      longest_(look.longest),
      fontSize_(look.fontSize > 0 ? look.fontSize : look.size.height * fontShareOfHeight) {
    setPosition(look.at);
    edit_->hide();
    edit_->setMaxLength(noLimit);
    edit_->setText(toQt(look.text));
    edit_->setFrame(false);
    edit_->setPalette(withoutBackground(edit_->palette()));
    edit_->setPlaceholderText(toQt(look.placeholder));
    if (look.align == Align::Centre) edit_->setAlignment(Qt::AlignCenter);
    if (look.keyboard == Keyboard::Number) takeDigitsOnly(*edit_);
    QObject::connect(edit_, &QLineEdit::textEdited, edit_,
                     [this] { stage().runEvent([this] { edited(); }); });
    stage().keepInPlace(*this);
}

TextField::~TextField() {
    // Left to itself, the keyboard focus would jump to another field.
    if (edit_->hasFocus()) stage().dismissKeyboard();
    edit_->disconnect();
    edit_->hide();
    // It may be in the middle of its own key event.
    edit_->deleteLater();
}

std::string TextField::text() const {
    return edit_->text().toStdString();
}

void TextField::setText(std::string_view text) {
    edit_->setText(toQt(text));
}

std::string TextField::placeholder() const {
    return edit_->placeholderText().toStdString();
}

void TextField::setPlaceholder(std::string_view placeholder) {
    edit_->setPlaceholderText(toQt(placeholder));
}

void TextField::placeNativeField() {
    const Box onScreen = screenBounds();
    const bool inView = isShown() && onScreen.overlaps(stage().display().contentBox());
    if (!inView && edit_->hasFocus()) stage().dismissKeyboard();
    if (inView) {
        const Window& window = stage().window();
        const int pixels = std::max(1, static_cast<int>(std::lround(fontSize_ * window.scale())));
        if (edit_->font().pixelSize() != pixels) edit_->setFont(Fonts::systemFont(pixels));
        edit_->setGeometry(window.toSurface(onScreen));
    }
    edit_->setVisible(inView);
}

void TextField::edited() {
    if (isRemoved()) return;
    clean(*edit_);
    if (longest_ > 0 && edit_->text().size() > longest_) edit_->setText(edit_->text().left(longest_));
    if (const auto listener = editListener_) listener(text());
}

TextField& addTextField(Group& parent, const TextFieldLook& look, TextField::EditListener onEdit) {
    auto& field = parent.add<TextField>(look);
    field.onEdit(std::move(onEdit));
    return field;
}

}  // namespace varuno
