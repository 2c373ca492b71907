// The desktop window that plays the phone's screen: letterboxed, with the mouse as the finger.
#pragma once

#include <QGraphicsScene>
#include <QGraphicsView>
#include <QImage>
#include <QWidget>

#include "platform/Geometry.h"

namespace varuno {

class Stage;

class Window final : public QWidget {
public:
    Window(Stage& stage, const QString& title);

    QGraphicsScene& scene() { return scene_; }

    // Exactly the content area, so the native fields laid on it are clipped to it.
    QWidget& surface() const { return *view_.viewport(); }

    // Pixels of the surface per content unit.
    double scale() const { return view_.transform().m22(); }
    QRect toSurface(const Box& box) const;

    void takeKeyboardFocus() { view_.setFocus(); }

    // The drawn objects, without the native fields.
    QImage capture(QSize size);

private:
    void closeEvent(QCloseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void passOn(const QMouseEvent& event);
    void passOn(const QWheelEvent& event);
    Point toContent(QPointF onSurface) const;

    Stage& stage_;
    QGraphicsScene scene_;
    QGraphicsView view_;
};

}  // namespace varuno
