// One lesson's topic, name, J0 and list of Js. Each change is saved as it is made.
#pragma once

#include <cstddef>
#include <string>

#include "browser/J0Editor.h"
#include "browser/NameEditor.h"
#include "browser/ValueBox.h"
#include "common/ListChooser.h"

namespace varuno::browser {

// The two kinds of editor end differently: this class removes a NameEditor in closeNameEditor,
// while a J0Editor removes itself and then calls back.
class LessonEditor : public View {
public:
    LessonEditor(Group& parent, const Context& context, LessonPlace place);

private:
    using NameHandler = void (LessonEditor::*)(const std::string& name);

    ValueBox& addValueBox(const ValueBoxLook& look, void (LessonEditor::*onModify)());
    // Looked up afresh at each call, because an edit can move the lesson; a reference kept across
    // one could go stale.
    const LessonRecord& lesson() const { return myData_.work.lessonAt(place_); }
    const TopicRecord& topic() const { return myData_.work.topic[place_.topicNumber]; }
    void showLesson();
    void showAndRefresh();

    // `buffer` is one of the optionals in `work`. The editor keeps a reference to it, so it must
    // outlive the editor.
    void openNameEditor(const NameEditorLook& look, std::optional<std::string>& buffer, std::string_view name,
                        NameHandler onName);
    void closeNameEditor();

    void modifyTopicButtonFunction();
    void moveLessonFunction(const std::string& topicName);
    void colourNewTopic(Colour colour);

    void modifyButtonFunction();
    void renameLessonFunction(const std::string& name);

    void modifyJ0ButtonFunction();
    void onListTouch(std::size_t listNumber);
    void okModifyLessonButtonFunction();

    // Follows the lesson when it moves to another topic.
    LessonPlace place_;
    ValueBox& topicBox_;
    ValueBox& nameBox_;
    ValueBox& j0Box_;
    ListChooser& lists_;
    // At most one of the two is open.
    Handle<NameEditor> nameEditor_;
    // Not reset by this class: the test in addValueBox relies on the handle turning false once the
    // editor has removed itself.
    Handle<J0Editor> j0Editor_;
};

}  // namespace varuno::browser
