// The dialogs of the very first start: the language, the terms of use and two pieces of advice.
#pragma once

#include "common/View.h"

namespace varuno::shell {

// Blacks out the screen until the terms are accepted.
class FirstRun : public View {
public:
    FirstRun(Group& parent, const Context& context, Action buildHome);

private:
    void languageChoiceFunction(std::size_t button);
    void termsOfUseFunction();
    void onComplete();

    Action buildHome_;
};

// Marks the first run as over, and saves.
void endFirstRun(const Context& context);

}  // namespace varuno::shell
