// The two zones of the new-lesson form, with their titles and the five native fields that fill the form's
// buffers.
#pragma once

#include <optional>
#include <string>

#include "common/DateFields.h"
#include "platform/Text.h"
#include "platform/TextField.h"

namespace varuno::newlesson {

// In design units. The button's width keeps its proportion to its height.
inline constexpr Point moreButtonAt{740, 410};
inline constexpr Size moreButtonSize{40 * 573 / 385.0, 40};

class LessonFields : public View {
public:
    // Draws all but the native fields, which come and go.
    LessonFields(Group& parent, const Context& context, Action onMore, Action onOk);

    // They show the buffers; on a form that has been cleared, today's date.
    void createNewLessonFields();
    void removeFields();
    bool newLessonFieldsPresent() const { return static_cast<bool>(topicField_); }

    void relabel();

private:
    Text& addTitle(const Phrase& title, double y);
    TextField& addNameField(double y, const Phrase& placeholder, std::optional<std::string>& buffer);

    Handle<Text> themeText_;
    Handle<Text> lessonText_;
    Handle<Text> dateText_;
    Handle<TextField> topicField_;
    Handle<TextField> lessonField_;
    Handle<DateFields> dateFields_;
};

}  // namespace varuno::newlesson
