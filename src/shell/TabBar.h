// The three tabs under the title bar, and the underline that marks the page shown.
#pragma once

#include <functional>

#include "common/View.h"
#include "platform/Tweens.h"
#include "shell/HomePage.h"

namespace varuno::shell {

class TabBar : public View {
public:
    TabBar(Group& parent, const Context& context, const std::function<void(HomePage)>& onTab);

    void slideUnderlineTo(HomePage page);
    void putUnderlineAt(HomePage page);
    // In content units.
    void putUnderlineAt(double x);

private:
    Object& drawUnderline();

    Mover littleBar_;
};

}  // namespace varuno::shell
