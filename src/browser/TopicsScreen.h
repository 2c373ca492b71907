// Every topic, to be recoloured, opened, renamed or, by the name of another, merged.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "browser/NameEditor.h"
#include "browser/TopicRow.h"
#include "platform/ScrollView.h"

namespace varuno::browser {

class TopicsScreen : public View {
public:
    TopicsScreen(Group& parent, const Context& context);

private:
    using RowHandler = void (TopicsScreen::*)(std::size_t topicNumber);

    void addRow(std::size_t topicNumber);
    Action unlessEditing(RowHandler handler, std::size_t topicNumber);

    void changeColorButtonFunction(std::size_t topicNumber);
    void viewOrModifyAllLessonsButtonFunction(std::size_t topicNumber);
    void changeNameButtonFunction(std::size_t topicNumber);
    void bringEditorIntoView(std::size_t topicNumber);
    void Ok2ButtonFunction(std::size_t topicNumber);
    void rename(std::size_t topicNumber, const std::string& name);

    ScrollView& list_;
    // Indexed like the topics of `work`.
    std::vector<Handle<TopicRow>> rows_;
    Handle<NameEditor> nameEditor_;
};

}  // namespace varuno::browser
