// Points, rectangles and transforms. The y axis points down; angles are degrees, clockwise.
#pragma once

#include <cstdint>

namespace platform {

/// 0xRRGGBB.
using Color = std::uint32_t;

inline constexpr Color BLACK = 0x000000;
inline constexpr Color WHITE = 0xFFFFFF;

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
    constexpr Point operator+(Point other) const { return {x + other.x, y + other.y}; }
    constexpr Point operator-(Point other) const { return {x - other.x, y - other.y}; }
};

struct Size {
    double width = 0;
    double height = 0;

    bool operator==(const Size&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    [[nodiscard]] static constexpr Rect ofPixels(int x, int y, int width, int height) {
        return {static_cast<double>(x), static_cast<double>(y), static_cast<double>(width),
                static_cast<double>(height)};
    }

    [[nodiscard]] static constexpr Rect around(Point centre, Size size) {
        return {centre.x - size.width / 2, centre.y - size.height / 2, size.width, size.height};
    }

    [[nodiscard]] constexpr double right() const { return x + width; }
    [[nodiscard]] constexpr double bottom() const { return y + height; }
    [[nodiscard]] constexpr Point centre() const { return {x + width / 2, y + height / 2}; }
    [[nodiscard]] constexpr bool isEmpty() const { return width <= 0 || height <= 0; }

    [[nodiscard]] constexpr bool contains(Point point) const {
        return point.x >= x && point.x < right() && point.y >= y && point.y < bottom();
    }

    [[nodiscard]] constexpr bool contains(const Rect& other) const {
        return other.x >= x && other.right() <= right() && other.y >= y &&
               other.bottom() <= bottom();
    }

    [[nodiscard]] constexpr bool intersects(const Rect& other) const {
        return x < other.right() && other.x < right() && y < other.bottom() && other.y < bottom();
    }

    /// Larger by the margin on every side.
    [[nodiscard]] constexpr Rect inflated(double margin) const {
        return {x - margin, y - margin, width + 2 * margin, height + 2 * margin};
    }

    [[nodiscard]] Rect united(const Rect& other) const;
    [[nodiscard]] Rect intersected(const Rect& other) const;
};

/// An affine transform: (x, y) becomes (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    [[nodiscard]] static constexpr Matrix scaling(double scale) { return {.a = scale, .d = scale}; }
    [[nodiscard]] static constexpr Matrix translation(Point offset) {
        return {.tx = offset.x, .ty = offset.y};
    }
    [[nodiscard]] static Matrix rotation(double degrees);

    /// Applies `inner` first, then this.
    [[nodiscard]] Matrix operator*(const Matrix& inner) const;

    [[nodiscard]] constexpr Point apply(Point point) const {
        return {a * point.x + c * point.y + tx, b * point.x + d * point.y + ty};
    }

    /// The upright box around the transformed rectangle.
    [[nodiscard]] Rect apply(const Rect& rect) const;

    /// The point that becomes the given one; not a number when the transform flattens everything.
    [[nodiscard]] Point unapply(Point point) const;

    /// The larger of the two axes' magnifications.
    [[nodiscard]] double largestScale() const;

    /// Whether upright rectangles stay upright, as under quarter turns.
    [[nodiscard]] constexpr bool keepsAxes() const {
        return (b == 0 && c == 0) || (a == 0 && d == 0);
    }
};

} // namespace platform
