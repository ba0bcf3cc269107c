// A seat: a name plate in its team's colour, and the places around it for what belongs to it.
#pragma once

#include "ui/table/PlayerBalloonDisplay.h"

namespace belote {

class PlayerView : public BaseView {
public:
    explicit PlayerView(Orientation orientation);

    /// The bottom seat keeps its own label. `playerPos` is the server's seat.
    void addPlayerName(std::string screenName, int playerPos);

    /// The plate's size before the seat is turned.
    [[nodiscard]] platform::Size plateSize() const { return _plateSize; }

    // Offsets from the seat's position, in the table's own directions.
    [[nodiscard]] Point dealerPosition() const;
    [[nodiscard]] Point suitPosition() const;
    [[nodiscard]] Point deckPosition() const;
    [[nodiscard]] Point middlePosition() const;

    /// "blue" or "red"; empty until the seat is named.
    [[nodiscard]] const std::string& color() const { return _color; }
    [[nodiscard]] Orientation orientation() const { return _orientation; }

    /// Not a child of the seat, which may be turned.
    [[nodiscard]] const std::shared_ptr<PlayerBalloonDisplay>& balloon() const { return _balloon; }

private:
    [[nodiscard]] std::string plateTexture(const std::string& color) const;
    [[nodiscard]] double nameRight() const { return _name->bounds().right(); }

    Orientation _orientation;
    std::string _color;
    std::shared_ptr<Image> _plate;
    platform::Size _plateSize;
    std::shared_ptr<TextField> _name;
    std::shared_ptr<PlayerBalloonDisplay> _balloon;
};

} // namespace belote
