// The four places at the table. Seats 0 and 2 play against seats 1 and 3.
#pragma once

#include "engine/EngineError.h"

#include <array>
#include <compare>
#include <cstdint>

namespace gameState {

/// Always one of the four seats: a number out of range is refused when the seat is made.
class Seat {
public:
    static constexpr int COUNT = 4;

    constexpr Seat() = default;
    constexpr explicit Seat(int number) : _number(static_cast<std::uint8_t>(number)) {
        if (number < 0 || number >= COUNT) {
            throw EngineError("Posição inválida: " + std::to_string(number));
        }
    }

    [[nodiscard]] constexpr int number() const { return _number; }

    /// The turn and the deal pass to the next lower number: 0, 3, 2, 1.
    [[nodiscard]] constexpr Seat next() const { return Seat((_number + COUNT - 1) % COUNT); }
    [[nodiscard]] constexpr Seat getPartnerPos() const { return Seat((_number + 2) % COUNT); }
    [[nodiscard]] constexpr bool isInTeamOf(Seat other) const {
        return other == *this || other == getPartnerPos();
    }

    // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a comparison for a pointer.
    constexpr auto operator<=>(const Seat&) const = default;

private:
    std::uint8_t _number = 0;
};

inline constexpr std::array ALL_SEATS{Seat(0), Seat(1), Seat(2), Seat(3)};

/// A team goes by its lower seat.
inline constexpr Seat TEAM_0{0};
inline constexpr Seat TEAM_1{1};

/// Where the human player sits.
inline constexpr Seat PLAYER_SEAT{0};

/// The team that took trump or holds the contract: the seat that spoke, then its partner.
struct Partners {
    Seat first;

    [[nodiscard]] constexpr Seat second() const { return first.getPartnerPos(); }

    bool operator==(const Partners&) const = default;
};

template <class T>
struct PerSeat {
    std::array<T, Seat::COUNT> values{};

    [[nodiscard]] constexpr T& operator[](Seat seat) { return values[seat.number()]; }
    [[nodiscard]] constexpr const T& operator[](Seat seat) const { return values[seat.number()]; }

    bool operator==(const PerSeat&) const = default;
};

using Scores = PerSeat<int>;

/// The points of a seat and its partner together.
[[nodiscard]] constexpr int teamSum(const Scores& scores, Seat seat) {
    return scores[seat] + scores[seat.getPartnerPos()];
}

} // namespace gameState
