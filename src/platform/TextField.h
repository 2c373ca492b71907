// A native single-line text field without background; it lies above every drawn object.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <utility>

#include "platform/Group.h"

class QLineEdit;

namespace varuno {

enum class Keyboard { Text, Number };

struct TextFieldLook {
    Point at{};
    Size size{};
    std::string_view text{};
    std::string_view placeholder{};
    Keyboard keyboard = Keyboard::Text;
    Align align = Align::Left;
    // What is typed beyond this many characters is cut; 0 for no limit.
    int longest = 0;
    // 0 for a size that suits the field's height.
    int fontSize = 0;
};

class TextField : public Object {
public:
    using EditListener = std::function<void(const std::string& text)>;

    TextField(Group& parent, const TextFieldLook& look);
    ~TextField() override;

    std::string text() const;
    // Not an edit: the listener does not hear of it.
    void setText(std::string_view text);
    std::string placeholder() const;
    void setPlaceholder(std::string_view placeholder);

    // Called with the whole text after each edit by the user, who can type or paste no control character:
    // line breaks become blanks and the others are dropped.
    void onEdit(EditListener listener) { editListener_ = std::move(listener); }

    Box localBounds() const override { return box_; }

    // Brings the native field to where the object is now; the stage does so after each event.
    void placeNativeField();

private:
    Box paintedArea() const override { return {}; }
    void edited();

    QLineEdit* edit_;
    Box box_;
    int longest_;
    double fontSize_;
    EditListener editListener_;
};

TextField& addTextField(Group& parent, const TextFieldLook& look, TextField::EditListener onEdit = {});

}  // namespace varuno
