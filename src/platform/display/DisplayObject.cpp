/*
 * Ties an object to its stage and parent and works out where it lies. The position, scale,
 * rotation and pivot are plain fields, and transform() makes a matrix of them on demand, so that
 * nothing has to be refreshed after a change. The bounds and transformTo() build on that matrix.
 */
#include "platform/display/DisplayObject.h"

#include "platform/display/Stage.h"

namespace platform {

void DisplayObject::removeFromParent(bool thenDispose) {
    // The parent may hold the last owning pointer, so this one keeps the object alive until
    // dispose() has run.
    const auto keptAlive = shared_from_this();
    if (_parent != nullptr) {
        _parent->removeChild(*this);
    }
    if (thenDispose) {
        dispose();
    }
}

void DisplayObject::dispose() {
    touched.disconnectAll();
    released.disconnectAll();
}

void DisplayObject::setPosition(Point position) {
    x = position.x;
    y = position.y;
}

void DisplayObject::centrePivot() {
    pivot = localBounds().centre();
}

void DisplayObject::centreOn(Point point) {
    // Moving the position moves the bounds by as much. At (10, 10) with bounds centred on (30,
    // 40), going to (100, 100) gives (80, 70).
    setPosition(position() + point - bounds().centre());
}

Rect DisplayObject::bounds() const {
    return transform().apply(localBounds());
}

Rect DisplayObject::boundsIn(const DisplayObject* ancestor) const {
    return transformTo(ancestor).apply(localBounds());
}

void DisplayObject::setWidth(double width) {
    // The scale is taken from the unturned local width: 50 stretched to 100 gives 2. An object
    // with no width keeps its scale, as nothing can be divided by 0.
    if (const double natural = localBounds().width; natural > 0) {
        scaleX = width / natural;
    }
}

void DisplayObject::setHeight(double height) {
    if (const double natural = localBounds().height; natural > 0) {
        scaleY = height / natural;
    }
}

void DisplayObject::setSize(double width, double height) {
    setWidth(width);
    setHeight(height);
}

Matrix DisplayObject::transform() const {
    // The offset brings the scaled pivot to the origin first, so the object turns about it and it
    // ends at (x, y).
    const Matrix scaling{
        .a = scaleX, .d = scaleY, .tx = -pivot.x * scaleX, .ty = -pivot.y * scaleY};
    return Matrix::translation(position()) * Matrix::rotation(rotation) * scaling;
}

Matrix DisplayObject::transformTo(const DisplayObject* ancestor) const {
    Matrix result;
    for (const DisplayObject* object = this; object != ancestor && object != nullptr;
         object = object->_parent) {
        // Each parent goes on the left, because the right-hand matrix applies first.
        result = object->transform() * result;
    }
    return result;
}

DisplayObject* DisplayObject::hitTest(Point point) {
    return visible && touchable && localBounds().contains(point) ? this : nullptr;
}

bool DisplayObject::isInteractive() const {
    return touched.hasListeners() || released.hasListeners();
}

void DisplayObject::enter(Stage& stage) {
    _stage = &stage;
    stage.added.emit(*this);
}

void DisplayObject::leave() {
    // The pointer is cleared before the signal, so listeners already find no stage, and a second
    // call emits nothing.
    if (Stage* stage = std::exchange(_stage, nullptr)) {
        stage->removed.emit(*this);
    }
}

} // namespace platform
