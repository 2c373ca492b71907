#include "platform/Text.h"

#include <QPainter>
#include <QTextBoundaryFinder>
#include <QTextLayout>
#include <algorithm>
#include <limits>
#include <vector>

#include "platform/Stage.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/Fonts.h"

namespace varuno {
namespace {

// Measuring is costly, and so much of a long text nearly always tells that it is too wide or too tall: so
// many bytes for its width, so many UTF-16 units for its height.
constexpr std::size_t tellingBytes = 400;
constexpr auto tellingLength = static_cast<qsizetype>(tellingBytes);
constexpr double unboundedWidth = 4'000'000;
// To wrap at words, Qt reads a broken word to its end for each of its lines.
constexpr qsizetype longestWrappedWord = 200;

// The lengths at which the text may be cut without splitting a character from its accents, 0 first.
std::vector<qsizetype> cuttingPoints(const QString& text) {
    std::vector<qsizetype> points{0};
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    while (characters.toNextBoundary() > 0) points.push_back(characters.position());
    return points;
}

// Keeps the last character whole, with its accents.
qsizetype lengthOfBeginning(const QString& text) {
    QTextBoundaryFinder characters(QTextBoundaryFinder::Grapheme, text);
    characters.setPosition(tellingLength);
    return characters.isAtBoundary() ? tellingLength : characters.toPreviousBoundary();
}

QTextOption::WrapMode wrapModeFor(const QString& text) {
    qsizetype wordLength = 0;
    for (const QChar character : text) {
        wordLength = character == u' ' ? 0 : wordLength + 1;
        if (wordLength > longestWrappedWord) return QTextOption::WrapAnywhere;
    }
    return QTextOption::WrapAtWordBoundaryOrAnywhere;
}

// Stops at the first line that reaches below the height. Given a length, it lays out only the beginning of
// the text, wrapped as the whole would be.
std::unique_ptr<QTextLayout> brokenIntoLines(std::string_view text, const Fonts::Face& face, double wrapWidth,
                                             double height = std::numeric_limits<double>::infinity(),
                                             qsizetype length = -1) {
    const QString whole = toQt(text).replace(u'\n', QChar::LineSeparator);
    auto lines = std::make_unique<QTextLayout>(whole.left(length < 0 ? whole.size() : length), face.font);
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(wrapModeFor(whole));
    lines->setTextOption(option);
    lines->setCacheEnabled(true);
    lines->beginLayout();
    for (QTextLine line = lines->createLine(); line.isValid(); line = lines->createLine()) {
        line.setLineWidth(wrapWidth > 0 ? wrapWidth : unboundedWidth);
        if (lines->lineCount() * face.height > height) break;
    }
    lines->endLayout();
    return lines;
}

}  // namespace

Text::Text(Group& parent, const TextLook& look)
    : Object(parent),
      text_(look.text),
      fontSize_(std::max(1, look.fontSize)),
      colour_(look.colour),
      anchor_(look.anchor),
      wrapWidth_(look.wrapWidth),
      align_(look.align) {
    setPosition(look.at);
}

Text::~Text() = default;

void Text::setText(std::string_view text) {
    forgetMeasures();
    text_ = text;
}

void Text::setFontSize(int size) {
    forgetMeasures();
    fontSize_ = std::max(1, size);
}

void Text::setColour(Colour colour) {
    redraw();
    colour_ = colour;
}

double Text::height() const {
    return isOneLine() ? stage().fonts().face(fontSize_).height : size().height;
}

bool Text::isWiderThan(double limit) const {
    const bool isLong = text_.size() > 2 * tellingBytes && isOneLine();
    if (isLong && widthOf(std::string_view(text_).substr(0, tellingBytes)) > 1.1 * limit) return true;
    return width() > limit;
}

bool Text::isTallerThan(double limit) const {
    const auto& face = stage().fonts().face(fontSize_);
    const auto tallerUpTo = [&](qsizetype length) {
        return brokenIntoLines(text_, face, wrapWidth_, limit, length)->lineCount() * face.height > limit;
    };
    // A beginning needs no more lines than the whole, and one that is already too tall is far cheaper to lay
    // out.
    const QString whole = toQt(text_);
    if (whole.size() > 2 * tellingLength && tallerUpTo(lengthOfBeginning(whole))) return true;
    return tallerUpTo(-1);
}

void Text::cutToWidth(double limit) {
    if (!isWiderThan(limit)) return;
    const QString whole = toQt(text_);
    const auto fitsCutAt = [&](qsizetype length) {
        setText(whole.left(length).toStdString());
        return !isWiderThan(limit);
    };
    const auto points = cuttingPoints(whole);
    const auto firstTooWide = std::partition_point(points.begin() + 1, points.end(), fitsCutAt);
    setText(whole.left(*std::prev(firstTooWide)).toStdString());
}

void Text::paint(QPainter& painter) const {
    const QPointF corner = toQt(localBounds().topLeft());
    painter.setPen(toQt(colour_));
    if (lines_) return lines_->draw(&painter, corner);
    const auto& face = stage().fonts().face(fontSize_);
    painter.setFont(face.font);
    painter.drawText(corner + QPointF(0, face.metrics.ascent()), toQt(text_));
}

Box Text::paintedArea() const {
    // Some letters and accents reach beyond the line's box.
    return localBounds().grownBy(fontSize_ / 2.0);
}

bool Text::isOneLine() const {
    return wrapWidth_ <= 0 && text_.find('\n') == std::string::npos;
}

Size Text::size() const {
    if (!size_) size_ = isOneLine() ? Size{widthOf(text_), stage().fonts().face(fontSize_).height} : layOut();
    return *size_;
}

Size Text::layOut() const {
    const auto& face = stage().fonts().face(fontSize_);
    lines_ = brokenIntoLines(text_, face, wrapWidth_);
    double widest = 0;
    for (int index = 0; index < lines_->lineCount(); ++index)
        widest = std::max(widest, lines_->lineAt(index).naturalTextWidth());

    const Size whole{wrapWidth_ > 0 ? wrapWidth_ : widest, lines_->lineCount() * face.height};
    for (int index = 0; index < lines_->lineCount(); ++index) {
        QTextLine line = lines_->lineAt(index);
        const double indent = align_ == Align::Centre ? (whole.width - line.naturalTextWidth()) / 2 : 0;
        line.setPosition({indent, index * face.height});
    }
    return whole;
}

double Text::widthOf(std::string_view line) const {
    return stage().measure(line, fontSize_).width;
}

void Text::forgetMeasures() {
    redraw();
    size_.reset();
    lines_.reset();
}

Text& addText(Group& parent, const TextLook& look) {
    return parent.add<Text>(look);
}

}  // namespace varuno
