// The topics in their colours; a touch on a row leads to the dates of its lessons.
#pragma once

#include <cstddef>
#include <optional>

#include "common/View.h"
#include "platform/LazyRows.h"
#include "platform/ScrollView.h"

namespace varuno::browser {

class TopicChooser : public View {
public:
    TopicChooser(Group& parent, const Context& context);

private:
    void addRow(LazyRows& names, std::size_t topicNumber);
    void onTopicDatesTouch(const Touch& touch);
    std::optional<std::size_t> topicAt(Point onScreen) const;
    void press(std::optional<std::size_t> topicNumber);

    ScrollView& list_;
    std::optional<std::size_t> pressedTopic_;
    Handle<Object> highlight_;
};

}  // namespace varuno::browser
