// The box over the new-lesson form that offers the existing topics; nothing else can be touched meanwhile.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "common/View.h"

namespace varuno::newlesson {

class TopicPicker : public View {
public:
    // Given no name after a touch outside the box. The picker has removed itself by then.
    using Listener = std::function<void(const std::optional<std::string>& name)>;

    TopicPicker(Group& page, const Context& context, Listener listener);

private:
    void addName(Group& list, const std::string& name, double y);
    bool closeTopicPicker(const Touch& touch);
    void finish(const std::optional<std::string>& name);

    Listener listener_;
};

}  // namespace varuno::newlesson
