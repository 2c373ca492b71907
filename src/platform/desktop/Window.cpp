/*
 * Shows the stage's scene at the largest size that fits the window, and turns mouse and wheel
 * input into touches in content units. The view's transform is the one link between the two:
 * resizeEvent sets it, toSurface applies it and toContent inverts it. Input is caught by an event
 * filter on the viewport before the view sees it, and reaches the stage inside runEvent. Closing
 * is left to the stage to allow or refuse.
 */
#include "platform/desktop/Window.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QScreen>
#include <QTimer>
#include <QWheelEvent>

#include "platform/Stage.h"
#include "platform/desktop/Conversions.h"
#include "platform/desktop/Pictures.h"

namespace varuno {
namespace {

// Leaves room for the window's own frame.
constexpr double shareOfTheScreen = 0.9;
constexpr double smallestScale = 0.15;
// One notch of the wheel is 120 steps.
constexpr double unitsPerWheelStep = 1.5;

}  // namespace

Window::Window(Stage& stage, const QString& title) : stage_(stage), view_(&scene_, this) {
    const QRectF content = toQt(stage.display().contentBox());
    scene_.setSceneRect(content);
    // Whole lists move at every frame, which an index would only slow down.
    scene_.setItemIndexMethod(QGraphicsScene::NoIndex);
    scene_.setBackgroundBrush(Qt::black);

    view_.setFrameShape(QFrame::NoFrame);
    view_.setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    view_.setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Positions are converted with the transform alone, so the view must add no centring or
    // anchoring shift of its own.
    view_.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    view_.setTransformationAnchor(QGraphicsView::NoAnchor);
    view_.setViewportUpdateMode(QGraphicsView::FullViewportUpdate);
    view_.setInteractive(false);
    view_.setAcceptDrops(false);
    view_.viewport()->installEventFilter(this);
    // Qt then skips clearing the viewport before a paint; the scene's black background covers it
    // instead.
    view_.viewport()->setAttribute(Qt::WA_OpaquePaintEvent);
    // Tab goes round the fields only.
    view_.setFocusPolicy(Qt::ClickFocus);
    view_.viewport()->setFocusPolicy(Qt::ClickFocus);
    view_.setFocus();

    setWindowTitle(title);
    // Read once the app has started, so that it does not hold up the first screen. With its format named, no
    // image plugin is loaded to guess it.
    QTimer::singleShot(0, this, [this] { setWindowIcon(QPixmap(Pictures::pathOf("varuno.png"), "png")); });
    setMinimumSize((content.size() * smallestScale).toSize());
    const QSizeF room = QSizeF(screen()->availableSize()) * shareOfTheScreen;
    // Bounding the room by the content keeps the window from opening larger than the content. With
    // content of 1080 by 1920 and room for 1728 by 900, the bound is 1080 by 900, and the window
    // opens at 506 by 900.
    resize(content.size().scaled(room.boundedTo(content.size()), Qt::KeepAspectRatio).toSize());
}

QRect Window::toSurface(const Box& box) const {
    return view_.transform().mapRect(toQt(box)).toRect();
}

QImage Window::capture(QSize size) {
    QImage image(size, QImage::Format_RGB32);
    QPainter painter(&image);
    // Scaled from the view's present size to the one asked for, so the view must have a width and
    // height above zero. The render flags leave out child widgets.
    painter.scale(static_cast<double>(size.width()) / view_.width(),
                  static_cast<double>(size.height()) / view_.height());
    surface().render(&painter, {}, {}, QWidget::DrawWindowBackground);
    return image;
}

void Window::closeEvent(QCloseEvent* event) {
    event->setAccepted(stage_.mayClose());
}

void Window::paintEvent(QPaintEvent* /*event*/) {
    QPainter(this).fillRect(rect(), Qt::black);
}

void Window::resizeEvent(QResizeEvent* /*event*/) {
    const QSizeF content = scene_.sceneRect().size();
    const QSize fitted = content.scaled(size(), Qt::KeepAspectRatio).toSize();
    // Centres the view and leaves the rest to paintEvent's black: content of 400 by 800 in a
    // window of 1000 by 800 starts at x = 300.
    view_.setGeometry({QPoint(width() - fitted.width(), height() - fitted.height()) / 2, fitted});
    stage_.runEvent([&] {
        view_.setTransform(
            QTransform::fromScale(fitted.width() / content.width(), fitted.height() / content.height()));
    });
}

bool Window::eventFilter(QObject* /*watched*/, QEvent* event) {
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        // Qt sends this in place of the second press of a quick pair. Without it that tap would
        // have a release but no press.
        case QEvent::MouseButtonDblClick:
        case QEvent::MouseMove:
        case QEvent::MouseButtonRelease:
            stage_.runEvent([&] { passOn(*static_cast<QMouseEvent*>(event)); });
            break;
        case QEvent::Wheel: stage_.runEvent([&] { passOn(*static_cast<QWheelEvent*>(event)); }); break;
        default: return false;
    }
    event->accept();
    return true;
}

void Window::passOn(const QMouseEvent& event) {
    const Point position = toContent(event.position());
    // Comes before the button check, because a move event names no button and would be dropped
    // there.
    if (event.type() == QEvent::MouseMove) return stage_.touches().move(position);
    if (event.button() != Qt::LeftButton) return;
    if (event.type() == QEvent::MouseButtonRelease) return stage_.touches().release(position);
    stage_.touches().press(position);
}

void Window::passOn(const QWheelEvent& event) {
    // Turning the wheel towards the user gives a negative angle, and the sign is flipped to make
    // it a distance forward: one notch, -120, becomes 180 units.
    QPointF distance = -QPointF(event.angleDelta()) * unitsPerWheelStep;
    // Shift turns a vertical wheel sideways, (0, 180) becoming (180, 0). A distance that already
    // has a horizontal part is left as it is.
    if (event.modifiers().testFlag(Qt::ShiftModifier) && distance.x() == 0) distance = distance.transposed();
    stage_.touches().turnWheel(toContent(event.position()), {distance.x(), distance.y()});
}

Point Window::toContent(QPointF onSurface) const {
    // At a scale of 0.5, the surface point (100, 50) is (200, 100) in the content.
    const QPointF point = view_.transform().inverted().map(onSurface);
    return {point.x(), point.y()};
}

}  // namespace varuno
