// Every list of Js in one table, with Modify and Delete beside each row.
#pragma once

#include <cstddef>

#include "common/View.h"

namespace varuno::lists {

class ListsOverview : public View {
public:
    ListsOverview(Group& parent, const Context& context);

private:
    void addRowButtons(Group& content, std::size_t listNumber, double rowY);
    void deleteListFunction(std::size_t listNumber);
    void deleteListListener(std::size_t listNumber);
    void refuseListInUse(std::size_t listNumber) const;
};

}  // namespace varuno::lists
