// The system font at each size asked for, with its measures.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QFontMetricsF>
#include <map>
#include <thread>

namespace varuno {

class Fonts {
public:
    // Qt's first look at the system's fonts takes milliseconds, so a thread takes it while the window and the
    // files are made ready. The font database guards itself: a measure taken meanwhile waits for it.
    Fonts() : firstLook_([] { QFontDatabase::families(); }) {}

    struct Face {
        QFont font;
        QFontMetricsF metrics;
        double height;
    };

    // Unhinted, so that a text keeps its proportions at any size of the window.
    static QFont systemFont(int size) {
        QFont font(QStringLiteral("Roboto"));
        font.setStyleHint(QFont::SansSerif, QFont::NoSubpixelAntialias);
        font.setHintingPreference(QFont::PreferNoHinting);
        font.setPixelSize(size);
        return font;
    }

    const Face& face(int size) {
        if (const auto known = faces_.find(size); known != faces_.end()) return known->second;
        const QFont font = systemFont(size);
        const QFontMetricsF metrics(font);
        return faces_.emplace(size, Face{font, metrics, metrics.height()}).first->second;
    }

private:
    std::map<int, Face> faces_;
    std::jthread firstLook_;
};

}  // namespace varuno
