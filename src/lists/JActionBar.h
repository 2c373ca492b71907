// The four buttons over the selected J of the list editor: delete, modify, add before, add after.
#pragma once

#include <functional>

#include "common/View.h"
#include "platform/Button.h"
#include "store/JEdits.h"

namespace varuno::lists {

class JActionBar : public View {
public:
    JActionBar(Group& parent, const Context& context, Point centre, Action onDelete,
               const std::function<void(JEdit)>& onEdit);

private:
    Button& addButton(double x, const Phrase& label, Action onRelease);
    void addInsertionButton(double x, const Phrase& secondLine, Action onRelease);
};

}  // namespace varuno::lists
