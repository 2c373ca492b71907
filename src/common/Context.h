// What every screen works with: the phone, the store, the shell and the grid.
#pragma once

#include <string>
#include <string_view>

#include "common/Grid.h"
#include "common/Phrase.h"
#include "common/Shell.h"
#include "platform/Platform.h"
#include "store/MyData.h"

namespace varuno {

struct Context {
    Platform& platform;
    MyData& myData;
    Shell& shell;
    Grid grid;

    // In the user's language.
    std::string_view say(const Phrase& phrase) const { return phrase.in(myData.work.language()); }
    int font(FontSize size) const { return myData.work.fontSizes[size]; }

    Alert alertOf(const Phrase& title, const Phrase& message, std::initializer_list<Phrase> buttons) const;

    // An alert whose one button, OK, only closes it.
    void tell(const Phrase& title, std::string_view message) const;
    // The same, titled as a warning.
    void warn(const Phrase& message) const;
    // A warning with Yes and No.
    void confirm(const Phrase& question, const Lifetime& owner, Action onYes) const;
};

}  // namespace varuno
