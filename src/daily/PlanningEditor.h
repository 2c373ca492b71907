// One day's lessons by topic, each with a clock that gives it a time slot, or with the slot that it has.
#pragma once

#include <optional>
#include <vector>

#include "daily/PageList.h"
#include "daily/TimeFields.h"
#include "platform/LazyRows.h"

namespace varuno::daily {

class PlanningEditor : public View {
public:
    PlanningEditor(Group& page, const Context& context, Day day);

    bool hasRows() const { return hasRows_; }
    void relabel() { scrollView_.relabel(); }

private:
    struct Row {
        SerialNumber numero;
        // In design units of the list's content.
        double y;
    };

    std::vector<Row> drawTopics();
    void notePlaces(const std::vector<Row>& rows);
    void drawControl(Group& parent, Row row);
    void drawSlotButton(Group& parent, Row row, const TimeSlot& slot);

    bool canOpenClocks() const { return !editing_; }
    void enterTimeFunction(Row row);
    bool bringIntoView(Row row);
    void openTimeFields(Row row);
    void okTimeButtonFunction(Row row, const TimeSlot& typed);
    void showTip();

    void greenTimeFunction(Row row);
    void deleteButtonFunction(Row row);

    // Nothing for an entry without a slot.
    std::optional<TimeSlot> slotOf(Row row) const;

    Day day_;
    PageList& scrollView_;
    LazyRows& controls_;
    bool hasRows_ = false;
    // From the press on a clock or on Modify until the editing row closes.
    Handle<Group> editing_;
    std::optional<SerialNumber> underTheFields_;
};

}  // namespace varuno::daily
