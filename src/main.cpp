/*
 * Starts the desktop program by handing runOnDesktop its names, the notice for when it is already
 * open and App::readAhead, and returns the result as exit code.
 */
#include <string>

#include "platform/Desktop.h"
#include "shell/App.h"
#include "shell/Texts.h"

int main(int /*argc*/, char** argv) {
    using namespace varuno;
    namespace texts = shell::texts;

    const std::string title(texts::appName);
    // The notice carries both languages, as no language setting is read here.
    const std::string inBothLanguages =
        std::string(texts::alreadyOpen.english) + "\n" + std::string(texts::alreadyOpen.french);
    return runOnDesktop(argv[0], {.name = "varuno",
                                  .title = title,
                                  .storeName = VARUNO_STORE,
                                  .alreadyOpen = {title, inBothLanguages, {std::string(texts::ok.english)}},
                                  .prepare = shell::App::readAhead});
}
