// The editor of one list: its name and its Js. Every change ends with the screen built afresh.
#pragma once

#include <cstddef>

#include "lists/JField.h"
#include "lists/JStrip.h"

namespace varuno::lists {

class ListEditor : public View {
public:
    ListEditor(Group& parent, const Context& context, std::size_t listNumber);

private:
    const ListOfJsRecord& list() const { return myData_.listOfJs.at(listNumber_); }

    void addHeading();
    void showHint();
    void modifyJsHintListener(std::size_t button);

    void modifyListButtonFunction();
    void OkButtonListNameFunction();
    void closeRenamePopUp();

    void deleteButtonFunction(std::size_t d);
    void openValueField(std::size_t d, JEdit edit);
    JFieldLook valueFieldLook(Point cellCentre, std::size_t d, JEdit edit) const;
    void applyValue(std::size_t d, JEdit edit);

    void finishChange(Files files);
    void finishWithoutChange();

    std::size_t listNumber_;
    JStrip& strip_;
    Handle<Object> renamePopUp_;
    Handle<JField> valueField_;
    // Whether the bottom OK leads back to the overview.
    bool canOpen_ = true;
};

}  // namespace varuno::lists
