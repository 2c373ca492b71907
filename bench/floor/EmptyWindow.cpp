// The floor of the launch benchmark: a window of the app's size that only fills itself with the title bar's
// blue.
#include <QApplication>
#include <QScreen>
#include <QWidget>

int main(int argc, char** argv) {
    const QApplication application(argc, argv);
    QWidget window;
    window.setPalette(QColor(50, 182, 255));
    window.resize(QSize(1080, 1920).scaled(window.screen()->availableSize() * 0.9, Qt::KeepAspectRatio));
    window.show();
    return QApplication::exec();
}
