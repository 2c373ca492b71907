// Every topic, to be recoloured, opened, renamed or, by the name of another, merged.
#pragma once

#include <cstddef>
#include <map>
#include <optional>
#include <string>

#include "browser/NameEditor.h"
#include "platform/LazyRows.h"
#include "platform/ScrollView.h"

namespace varuno::browser {

class TopicsScreen : public View {
public:
    TopicsScreen(Group& parent, const Context& context);

private:
    using RowHandler = void (TopicsScreen::*)(std::size_t topicNumber);

    void drawRow(Group& parent, std::size_t topicNumber);
    Action unlessEditing(RowHandler handler, std::size_t topicNumber);

    void changeColorButtonFunction(std::size_t topicNumber);
    void recolour(std::size_t topicNumber, std::optional<Colour> colour);
    void viewOrModifyAllLessonsButtonFunction(std::size_t topicNumber);
    void changeNameButtonFunction(std::size_t topicNumber);
    void setEditedTopic(std::optional<std::size_t> topicNumber);
    void bringEditorIntoView(std::size_t topicNumber);
    void Ok2ButtonFunction(std::size_t topicNumber);
    void rename(std::size_t topicNumber, const std::string& name);

    ScrollView& list_;
    LazyRows& rows_;
    // The opacity chosen in the picker shows only here, for as long as this screen lasts.
    std::map<std::size_t, Colour> pickedColours_;
    std::optional<std::size_t> editedTopic_;
    Handle<NameEditor> nameEditor_;
};

}  // namespace varuno::browser
