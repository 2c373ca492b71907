// The floor of the launch benchmark: a window of the app's size in the title bar's blue, with one line of
// text in the app's font, so that it pays for the fonts as the app does. It sets them up as the app's start
// does: fontconfig reads its configuration on a thread while Qt starts, and another thread takes Qt's first
// look at the fonts while the window is made.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "platform/desktop/FontConfiguration.h"
#include "platform/desktop/Fonts.h"

namespace {

constexpr int fontSize = 40;

}  // namespace

int main(int argc, char** argv) {
    const auto fontConfiguration = varuno::readFontConfigurationAhead();
    const QApplication application(argc, argv);
    varuno::Fonts fonts;
    QLabel window(QStringLiteral("Work of the day"));
    window.setAutoFillBackground(true);
    window.setPalette(QColor(50, 182, 255));
    window.setFont(fonts.face(fontSize).font);
    window.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    window.resize(QSize(1080, 1920).scaled(window.screen()->availableSize() * 0.9, Qt::KeepAspectRatio));
    window.show();
    return QApplication::exec();
}
