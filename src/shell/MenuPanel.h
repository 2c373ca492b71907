// The light-blue panel of the side menu with its ten rows.
#pragma once

#include <optional>
#include <vector>

#include "common/View.h"
#include "platform/Text.h"

namespace varuno::shell {

// From top to bottom.
enum class MenuRow {
    Lessons,
    NewList,
    MyLists,
    AllDates,
    Week,
    Language,
    Homepage,
    Search,
    Export,
    Tutorial
};

// Open, it stands at x 0.
class MenuPanel : public View {
public:
    // In design units.
    static constexpr double width = 750;

    MenuPanel(Group& parent, const Context& context);

    // Under a point of the screen, taking the panel as open.
    std::optional<MenuRow> rowAt(Point onScreen) const;
    void highlight(std::optional<MenuRow> row);

    // After a change of language.
    void relabel();

private:
    Box across(double top, double height) const;
    void drawRules();
    void drawRows();

    Group& buttonPressed_;
    std::vector<Text*> labels_;
};

}  // namespace varuno::shell
