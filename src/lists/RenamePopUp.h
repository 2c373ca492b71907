// The field that opens over a list's name in the list editor. What is typed goes into newTopic2.
#pragma once

#include <string_view>

#include "common/View.h"

namespace varuno::lists {

class RenamePopUp : public View {
public:
    RenamePopUp(Group& parent, const Context& context, std::string_view name, Action onOk);
};

}  // namespace varuno::lists
