/*
 * Combines rectangles and affine transforms. Boxes are carried through a transform by their centre
 * and extents, so the result is again upright, and unapply() goes the other way for points.
 */
#include "platform/display/Geometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace platform {

Rect Rect::united(const Rect& other) const {
    const double left = std::min(x, other.x);
    const double top = std::min(y, other.y);
    // An empty rectangle still counts with its corner: a default one stretches the result to the
    // origin.
    return {left, top, std::max(right(), other.right()) - left,
            std::max(bottom(), other.bottom()) - top};
}

Rect Rect::intersected(const Rect& other) const {
    const double left = std::max(x, other.x);
    const double top = std::max(y, other.y);
    // Rectangles that lie apart would give a negative size: 0 to 10 and 20 to 30 leave -10, which
    // becomes 0.
    return {left, top, std::max(0.0, std::min(right(), other.right()) - left),
            std::max(0.0, std::min(bottom(), other.bottom()) - top)};
}

Matrix Matrix::rotation(double degrees) {
    if (degrees == 0) {
        return {};
    }
    const double radians = degrees * std::numbers::pi / 180;
    double cosine = std::cos(radians);
    double sine = std::sin(radians);
    // The cosine of 90 degrees is computed as a tiny number, while keepsAxes() compares with
    // exactly 0.
    if (std::fmod(degrees, 90) == 0) {
        // Exact quarter turns keep text and edges on the pixel grid.
        cosine = std::round(cosine);
        sine = std::round(sine);
    }
    return {.a = cosine, .b = sine, .c = -sine, .d = cosine};
}

Matrix Matrix::operator*(const Matrix& inner) const {
    // The inner offset is a point to the outer transform, so it is scaled and turned too.
    const Point origin = apply(Point{inner.tx, inner.ty});
    return {a * inner.a + c * inner.b,
            b * inner.a + d * inner.b,
            a * inner.c + c * inner.d,
            b * inner.c + d * inner.d,
            origin.x,
            origin.y};
}

Rect Matrix::apply(const Rect& rect) const {
    // Absolute values add up the extents whichever way the axes turn: a quarter turn makes a 40 by
    // 10 box 10 by 40.
    return Rect::around(apply(rect.centre()),
                        {std::abs(a) * rect.width + std::abs(c) * rect.height,
                         std::abs(b) * rect.width + std::abs(d) * rect.height});
}

Point Matrix::unapply(Point point) const {
    const double determinant = a * d - b * c;
    if (determinant == 0) {
        // Comparisons with NaN are false, so no rectangle contains this point.
        return {NAN, NAN};
    }
    const Point moved = point - Point{tx, ty};
    return {(d * moved.x - c * moved.y) / determinant, (a * moved.y - b * moved.x) / determinant};
}

double Matrix::largestScale() const {
    return std::sqrt(std::max(a * a + b * b, c * c + d * d));
}

} // namespace platform
