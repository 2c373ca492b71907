/*
 * Turns phrases into the user's language and shows them as alerts. The three ways to show one
 * share alertOf, which copies the texts into strings that the alert owns. The message of tell is
 * already in the right language, so it is wrapped as a phrase of one text.
 */
#include "common/Context.h"

#include <utility>

#include "common/Texts.h"

namespace varuno {

Alert Context::alertOf(const Phrase& title, const Phrase& message,
                       std::initializer_list<Phrase> buttons) const {
    Alert alert{std::string(say(title)), std::string(say(message)), {}};
    for (const Phrase& button : buttons) alert.buttons.emplace_back(say(button));
    return alert;
}

void Context::tell(const Phrase& title, std::string_view message) const {
    platform.alerts().show(alertOf(title, {message}, {texts::ok}));
}

void Context::warn(const Phrase& message) const {
    tell(texts::warning, say(message));
}

void Context::confirm(const Phrase& question, const Lifetime& owner, Action onYes) const {
    platform.alerts().show(alertOf(texts::warning, question, {texts::yes, texts::no}), owner,
                           [action = std::move(onYes)](std::size_t button) {
                               // Buttons count from 0 in the order given above, so 0 is Yes; No
                               // does nothing more.
                               if (button == 0) action();
                           });
}

}  // namespace varuno
