// The form for a new list: its Js are typed one at a time, and nothing is saved until it has a name.
#pragma once

#include <string_view>

#include "lists/JGrid.h"

namespace varuno::lists {

class NewListForm : public View {
public:
    NewListForm(Group& parent, const Context& context);

private:
    void addGridBox();
    void addEntryBox();
    void openEntryField();

    void addButtonFunction();
    void createListFunction();
    void OKButtonFunction(std::string_view typedName);

    Handle<JGrid> entries_;
    // Absent while a cell's editor or the name pop-up is open.
    Handle<TextField> addDayField_;
};

}  // namespace varuno::lists
