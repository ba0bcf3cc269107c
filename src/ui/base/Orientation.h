// The four sides of the table as the player sees them.
#pragma once

#include <array>
#include <cstddef>

namespace belote {

/// In the order of the client indexes. The player sits at the bottom.
enum class Orientation { BOTTOM, LEFT, TOP, RIGHT };

inline constexpr std::array ORIENTATIONS{Orientation::BOTTOM, Orientation::LEFT, Orientation::TOP,
                                         Orientation::RIGHT};

[[nodiscard]] constexpr Orientation orientationOf(int clientIndex) {
    return ORIENTATIONS.at(static_cast<std::size_t>(clientIndex));
}

/// Cards are dealt and played anticlockwise: bottom, right, top, left.
[[nodiscard]] constexpr Orientation nextInPlay(Orientation side) {
    return side == Orientation::BOTTOM ? Orientation::RIGHT
                                       : orientationOf(static_cast<int>(side) - 1);
}

/// One value for each side: bottom, left, top, right.
template <class T>
struct PerSide {
    std::array<T, ORIENTATIONS.size()> values{};

    [[nodiscard]] constexpr T& operator[](Orientation side) {
        return values[static_cast<std::size_t>(side)];
    }
    [[nodiscard]] constexpr const T& operator[](Orientation side) const {
        return values[static_cast<std::size_t>(side)];
    }
};

} // namespace belote
