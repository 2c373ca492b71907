// The lessons of one topic; a touch on a name shows its revision dates.
#pragma once

#include <cstddef>

#include "common/View.h"
#include "platform/ScrollView.h"

namespace varuno::browser {

class DatesScreen : public View {
public:
    DatesScreen(Group& parent, const Context& context, std::size_t topicNumber);

private:
    void addRow(LessonPlace place);

    ScrollView& list_;
};

}  // namespace varuno::browser
