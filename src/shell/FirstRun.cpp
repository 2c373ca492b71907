#include "shell/FirstRun.h"

#include <utility>

#include "common/Frames.h"
#include "shell/Texts.h"

namespace varuno::shell {
namespace {

constexpr Milliseconds pauseBeforeTerms = 100ms;

}  // namespace

FirstRun::FirstRun(Group& parent, const Context& context, Action buildHome)
    : View(parent, context), buildHome_(std::move(buildHome)) {
    myData_.work.showConditions = true;
    // Opaque, so that nothing of the app shows before the terms are accepted, and in the window's own colour,
    // as behind every other alert at start.
    modalBlocker(*this, grid_, palette::background);
    context_.platform.alerts().show(
        context_.alertOf(texts::welcome, texts::selectALanguage, {texts::english, texts::french}), lifetime(),
        [this](std::size_t button) { languageChoiceFunction(button); });
}

void FirstRun::languageChoiceFunction(std::size_t button) {
    myData_.work.setLanguage(button == 0 ? Language::English : Language::French);
    timers().after(pauseBeforeTerms, lifetime(), [this] { termsOfUseFunction(); });
}

void FirstRun::termsOfUseFunction() {
    context_.platform.alerts().show(context_.alertOf(texts::termsTitle, texts::terms, {texts::agree}),
                                    lifetime(), [this](std::size_t) { onComplete(); });
}

void FirstRun::onComplete() {
    remove();
    endFirstRun(context_);
    buildHome_();
    context_.tell(texts::firstAdviceTitle, say(texts::firstAdvice));
}

void endFirstRun(const Context& context) {
    context.myData.work.showConditions = false;
    context.myData.work.firstTime = false;
    context.shell.save(File::work);
}

}  // namespace varuno::shell
