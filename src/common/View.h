// The base of screens and components: a group that has the app's context at hand.
#pragma once

#include "common/Context.h"
#include "platform/Group.h"

namespace varuno {

// A view is its own group, so its handlers may capture `this`: they die with it, and a view that removes
// itself lives to the end of the event.
class View : public Group {
protected:
    View(Group& parent, const Context& context)
        : Group(parent),
          context_(context),
          myData_(context.myData),
          shell_(context.shell),
          grid_(context.grid) {}

    std::string_view say(const Phrase& phrase) const { return context_.say(phrase); }
    int font(FontSize size) const { return context_.font(size); }

    const Context& context_;
    MyData& myData_;
    Shell& shell_;
    const Grid& grid_;
};

}  // namespace varuno
