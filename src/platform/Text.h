// Plain text in the system font, on its own lines or wrapped to a width.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/Colour.h"
#include "platform/Group.h"

class QTextLayout;

namespace varuno {

struct TextLook {
    std::string_view text{};
    Point at{};
    int fontSize = 1;
    Colour colour{};
    Anchor anchor = anchor::centre;
    // A wrapped text is as wide as this; 0 breaks lines only at line feeds.
    double wrapWidth = 0;
    Align align = Align::Left;
};

class Text : public Object {
public:
    Text(Group& parent, const TextLook& look);
    ~Text() override;

    const std::string& text() const { return text_; }
    void setText(std::string_view text);
    int fontSize() const { return fontSize_; }
    // Never below 1.
    void setFontSize(int size);
    Colour colour() const { return colour_; }
    void setColour(Colour colour);

    double width() const { return size().width; }
    double height() const;
    Box localBounds() const override { return Box::anchored(size(), anchor_); }

    // As quick for a text of ten thousand characters as for a short one.
    bool isWiderThan(double limit) const;
    bool isTallerThan(double limit) const;

    // Cuts whole characters from the end until the text is no wider than the limit.
    void cutToWidth(double limit);

private:
    void paint(QPainter& painter) const override;
    Box paintedArea() const override;

    bool isOneLine() const;
    Size size() const;
    Size layOut() const;
    double widthOf(std::string_view line) const;
    void forgetMeasures();

    std::string text_;
    int fontSize_;
    Colour colour_;
    Anchor anchor_;
    double wrapWidth_;
    Align align_;
    mutable std::optional<Size> size_;
    mutable std::unique_ptr<QTextLayout> lines_;
};

Text& addText(Group& parent, const TextLook& look);

}  // namespace varuno
