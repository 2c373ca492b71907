// The item that stands for a display object in the graphics scene.
#pragma once

#include <QGraphicsItem>

#include "platform/Object.h"
#include "platform/desktop/Conversions.h"

namespace varuno {

class SceneItem final : public QGraphicsItem {
public:
    SceneItem(const Object& object, SceneItem* parent) : QGraphicsItem(parent), object_(&object) {}

    QRectF boundingRect() const override { return object_ ? toQt(object_->paintedArea()) : QRectF{}; }

    void paint(QPainter* painter, const QStyleOptionGraphicsItem* /*option*/, QWidget* /*widget*/) override {
        if (object_) object_->paint(*painter);
    }

    void redraw() { prepareGeometryChange(); }

    // The scene may still ask for the bounds while the object is half destroyed.
    void forgetObject() { object_ = nullptr; }

private:
    const Object* object_;
};

}  // namespace varuno
