// The tutorial's overlay: a top bar, and under it a content layer that catches every touch and
// shows each step's focus, tap area, arrow and text.
#pragma once

#include "ui/base/BaseView.h"

#include <limits>
#include <optional>

namespace belote {

/// Where a popup below the arrow or at the top may stand: it starts no higher than the top, and it
/// is made smaller where it would reach below the bottom.
struct TutorialRoom {
    double top = -std::numeric_limits<double>::infinity();
    double bottom = std::numeric_limits<double>::infinity();
};

/// Rectangles and points are in the content layer's coordinates.
class TutorialView : public BaseView {
public:
    enum PopupButton { NO_BUTTON, NEXT_BUTTON, PLAY_BUTTON };
    /// `BOTTOM_SCREEN` meets the stage's lower edge. `TOP_SCREEN` is this game's own: it stands
    /// at the top of its room, under the score bar by default, and is drawn smaller as a whole
    /// where the room is too short for it, so that it never leaves the room upwards.
    enum PopupPosition { CENTER_SCREEN, ABOVE_ARROW, BELOW_ARROW, BOTTOM_SCREEN, TOP_SCREEN };

    /// Called once, before all else.
    void createTutorial();

    /// Dims all but the rectangle, or all but the circle that is centred in it and as wide.
    void createFocusShape(const Rect& rect, bool isCircle = false);

    /// Lays the invisible tap area over the rectangle.
    void createActionButton(const Rect& rect);

    /// At 0 degrees the arrow points left, at 90 up, at the target.
    void addArrow(const Rect& target, double rotation, Point centre, double scale = 1);

    /// A position that refers to the arrow needs it placed first.
    void showTutorial(std::string text, PopupPosition popupPosition = CENTER_SCREEN,
                      PopupButton button = NEXT_BUTTON, TutorialRoom room = {});

    /// Takes the focus, the tap area, the arrow and the text away.
    void hideTutorial();

    [[nodiscard]] double topBarHeight() const { return _bkg->y; }

    /// Half the size of the arrow as it is turned. Hiding turns it back to 0 degrees.
    [[nodiscard]] double arrowW() const { return _tutorialArrow->width() / 2; }
    [[nodiscard]] double arrowH() const { return _tutorialArrow->height() / 2; }
    /// As it is turned, in content-layer coordinates.
    [[nodiscard]] Rect arrowRectangle() const { return _tutorialArrow->bounds(); }
    /// What the arrow on show points at; none without one.
    [[nodiscard]] std::optional<Rect> arrowTarget() const;

    [[nodiscard]] Button& closeBtn() const { return *_closeButton; }
    [[nodiscard]] Image& tutorialBtn() const { return *_tutorialBtn; }
    [[nodiscard]] Quad& actionBtn() const { return *_actionBtn; }

private:
    /// Gives the bar's height.
    double addTopBar();
    [[nodiscard]] double popupY(PopupPosition position, double popupHeight) const;

    const double _tutorialGap = points(10);
    const double _tutorialBorder = points(25);

    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<Sprite> _bkg;
    /// Holds all that the current step shows.
    std::shared_ptr<Sprite> _step;
    std::shared_ptr<Quad> _actionBtn;
    std::shared_ptr<Image> _tutorialBtn;
    std::shared_ptr<Image> _tutorialArrow;
    double _arrowScale = 1;
    Rect _arrowTarget;
};

} // namespace belote
