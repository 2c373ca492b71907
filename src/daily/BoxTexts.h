// The name and the times written in one box of the timetable, so that none covers another.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "common/Context.h"
#include "common/Fitting.h"
#include "daily/BoxTimes.h"
#include "daily/Period.h"
#include "platform/Text.h"

namespace varuno::daily {

class BoxTexts {
public:
    // `squareRoom` is what the tick square takes from the right of each box, in content units: none tomorrow.
    BoxTexts(Group& list, const Context& context, double squareRoom);

    // `box` in design units.
    void write(const DayLessonRecord& entry, const Placement& placement, const Box& box);

private:
    Text* writeName(const std::string& name, const Placement& placement, const Box& box);
    bool fitName(Text& name, const Box& box, double width) const;
    // Leaves `widthOfName`, in content units, for the name beside what they write.
    std::vector<const Text*> writeTimes(const TimeSlot& times, const Placement& placement, const Box& box,
                                        double widthOfName);
    struct SizedTimes {
        int fontSize = 0;
        PlacedTimes placed;
    };
    SizedTimes sizeTimes(const Placement& placement, const Box& box, const std::string& oneLine,
                         double widthOfName) const;
    TimesRoom roomOfTimes(const Box& box, int fontSize, const std::string& oneLine, double widthOfName) const;
    const Text* writeTime(std::string_view text, int fontSize, const Box& box, double y);
    int timesSize(const Placement& placement, const Box& box) const;
    bool digitsFit(int fontSize, const Box& box) const;
    int smallestSize() const;
    void keepClear(Text& name, const Placement& placement, const Box& box,
                   std::span<const Text* const> times);
    // In content units.
    double leftOfName(const Text& name, const Box& box, std::span<const Text* const> times) const;
    double widthKeepingItsWords(const Text& name, const Box& box) const;
    double nameRight(const Box& box) const;
    FitBox nameFit(const Box& box, double width) const;

    Group& list_;
    const Context& context_;
    const Grid& grid_;
    double squareRoom_;
};

}  // namespace varuno::daily
