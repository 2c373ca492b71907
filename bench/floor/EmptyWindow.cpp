// The floor of the launch benchmark: a window of the app's size in the title bar's blue, with one line of
// text in the app's font, so that it pays for the fonts as the app does.
#include <QApplication>
#include <QLabel>
#include <QScreen>

#include "platform/desktop/Fonts.h"

namespace {

constexpr int fontSize = 40;

}  // namespace

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QLabel window(QStringLiteral("Work of the day"));
    window.setAutoFillBackground(true);
    window.setPalette(QColor(50, 182, 255));
    window.setFont(varuno::Fonts::systemFont(fontSize));
    window.setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    window.resize(QSize(1080, 1920).scaled(window.screen()->availableSize() * 0.9, Qt::KeepAspectRatio));
    window.show();
    return QApplication::exec();
}
