// Reads the system's font configuration on a thread of its own while Qt starts, as the app and the floor of
// its launch benchmark both do.
#pragma once

#include <clocale>
#include <cstdlib>
#include <optional>
#include <thread>

#include <fontconfig/fontconfig.h>

namespace varuno {

// QApplication sets the process's locale as it starts, which would change how a number is read meanwhile on
// another thread.
class CLocaleOfThisThread {
public:
    CLocaleOfThisThread() : locale_(newlocale(LC_ALL_MASK, "C", nullptr)) {
        if (locale_) uselocale(locale_);
    }
    CLocaleOfThisThread(const CLocaleOfThisThread&) = delete;
    CLocaleOfThisThread& operator=(const CLocaleOfThisThread&) = delete;
    ~CLocaleOfThisThread() {
        if (!locale_) return;
        uselocale(LC_GLOBAL_LOCALE);
        freelocale(locale_);
    }

private:
    locale_t locale_;
};

// Reading it takes about ten milliseconds, which Qt would spend only once it has started. Qt takes the
// startup notice's identifier out of the environment as it starts, which must not happen while fontconfig
// reads it: with a notice, fontconfig waits for Qt. The thread is joined as the result goes.
inline std::optional<std::jthread> readFontConfigurationAhead() {
    std::optional<std::jthread> reading;
    if (!std::getenv("DESKTOP_STARTUP_ID")) {
        reading.emplace([] {
            const CLocaleOfThisThread locale;
            FcInit();
        });
    }
    return reading;
}

}  // namespace varuno
