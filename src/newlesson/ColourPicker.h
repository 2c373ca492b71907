// The modal panel in which the user chooses a topic's colour.
#pragma once

#include <optional>
#include <vector>

#include "common/View.h"
#include "newlesson/ColourPanel.h"

namespace varuno::newlesson {

class ColourPicker : public View {
public:
    // Once it has closed it removes itself and calls the listener.
    ColourPicker(Group& parent, const Context& context, PickerButtons buttons, ColourListener listener);

private:
    void addButtons(PickerButtons buttons);
    void addButton(const Phrase& label, double x, Action onRelease);
    void addTitleLine(const Phrase& line, double y);
    void closePicker(std::optional<Colour> result);
    void glide(Object& object, double y, double alpha, Action onComplete = {});

    ColourListener listener_;
    Handle<Object> backdrop_;
    Handle<ColourPanel> panel_;
    std::vector<Handle<Object>> titleAndButtons_;
    // The closing takes over from an opening that is still under way.
    Lifetime motion_;
    bool isClosing_ = false;
};

}  // namespace varuno::newlesson
