// The in-game options menu: the two teams, the speed, the table's colour, the hints and the sound.
#pragma once

#include "platform/controls/SkinnedButton.h"
#include "platform/wiring/Wiring.h"
#include "ui/base/BaseView.h"

namespace belote {

using platform::SkinnedButton;
using platform::ToggleButton;

// Only a pointer to it is held here, so the declaration is enough for this header.
struct UserActionsData;

// What the code driving the menu sees of it. The menu only shows state and hands out its controls;
// reacting to them is left to its user.
class IOptionView : public virtual IBaseView {
public:
    /// Builds the whole menu. The controls and the seats exist from then on.
    virtual void init() = 0;

    /// Fills one of the four seats.
    virtual void addPlayerStats(Sprite& container, const std::string& playerName,
                                const std::string& avatarUrl) = 0;
    // Takes the endings of the bar textures' names, not colour values.
    virtual void updateColorIndicator(const std::string& ourColor,
                                      const std::string& theirColor) = 0;
    // Sets only the look of the hint box and stores no preference.
    virtual void updateCardHintsButton(bool value) = 0;
    // Clears all three speeds, so that the caller can then select the one that applies.
    virtual void resetAllSpeedAnimationsButtons() = 0;
    // Does the same for the three table backgrounds.
    virtual void resetAllButtonsBackgroundOptions() = 0;

    // The accessors from here on return references into what init builds, so they may not be
    // called before it.
    [[nodiscard]] virtual Button& closeButton() const = 0;
    [[nodiscard]] virtual Button& helpButton() const = 0;
    [[nodiscard]] virtual Button& abandonGameButton() const = 0;
    /// Selected while sound is off.
    [[nodiscard]] virtual ToggleButton& audioButton() const = 0;
    // The three speeds exclude one another only through the caller: the reset method clears them,
    // and nothing in the menu selects one by itself.
    [[nodiscard]] virtual ToggleButton& slowSpeed() const = 0;
    [[nodiscard]] virtual ToggleButton& normalSpeed() const = 0;
    [[nodiscard]] virtual ToggleButton& fastSpeed() const = 0;
    [[nodiscard]] virtual ToggleButton& bkgRedOption() const = 0;
    [[nodiscard]] virtual ToggleButton& bkgBlueOption() const = 0;
    [[nodiscard]] virtual ToggleButton& bkgGreenOption() const = 0;
    /// Selected while the hint panel is shown.
    [[nodiscard]] virtual SkinnedButton& showCardHints() const = 0;

    // The sprites to hand to addPlayerStats as its container. Bottom and top sit on our team's
    // bar, left and right on the other.
    [[nodiscard]] virtual Sprite& bottomPlayer() const = 0;
    [[nodiscard]] virtual Sprite& topPlayer() const = 0;
    [[nodiscard]] virtual Sprite& leftPlayer() const = 0;
    [[nodiscard]] virtual Sprite& rightPlayer() const = 0;
};

// Besides being a view it takes part in the wiring itself, because its first heading names the
// variant that was joined.
class OptionView : public BaseView, public platform::Bean, public virtual IOptionView {
public:
    // Has to run before init, which reads the injected data without checking for null.
    void wire(platform::Wiring& wiring) override;

    void init() override;
    void addPlayerStats(Sprite& container, const std::string& playerName,
                        const std::string& avatarUrl) override;
    void updateColorIndicator(const std::string& ourColor, const std::string& theirColor) override;
    void updateCardHintsButton(bool value) override { _showCardHints->setSelected(value); }
    void resetAllSpeedAnimationsButtons() override { deselect(_speeds); }
    void resetAllButtonsBackgroundOptions() override { deselect(_colors); }

    [[nodiscard]] Button& closeButton() const override { return *_closeButton; }
    [[nodiscard]] Button& helpButton() const override { return *_helpButton; }
    [[nodiscard]] Button& abandonGameButton() const override { return *_abandonGameButton; }
    [[nodiscard]] ToggleButton& audioButton() const override { return *_audioButton; }
    // The index is the button's place in the row from the left, and must agree with the order of
    // the captions in the source file.
    [[nodiscard]] ToggleButton& slowSpeed() const override { return *_speeds[0]; }
    [[nodiscard]] ToggleButton& normalSpeed() const override { return *_speeds[1]; }
    [[nodiscard]] ToggleButton& fastSpeed() const override { return *_speeds[2]; }
    // Here the index also decides which background picture addColors lays on the button.
    [[nodiscard]] ToggleButton& bkgRedOption() const override { return *_colors[0]; }
    [[nodiscard]] ToggleButton& bkgBlueOption() const override { return *_colors[1]; }
    [[nodiscard]] ToggleButton& bkgGreenOption() const override { return *_colors[2]; }
    [[nodiscard]] SkinnedButton& showCardHints() const override { return *_showCardHints; }

    [[nodiscard]] Sprite& bottomPlayer() const override { return *_bottomPlayer; }
    [[nodiscard]] Sprite& topPlayer() const override { return *_topPlayer; }
    [[nodiscard]] Sprite& leftPlayer() const override { return *_leftPlayer; }
    [[nodiscard]] Sprite& rightPlayer() const override { return *_rightPlayer; }

private:
    /// A row of buttons of which one is chosen, from left to right.
    using Choices = std::array<std::shared_ptr<ToggleButton>, 3>;

    // Static, since it touches nothing but the buttons passed in.
    static void deselect(const Choices& choices);

    // Each section is put at the running height, and moves it on.
    void addTitleRow();
    void addTeams();
    void addSpeeds();
    void addColors();
    void addHintRow();
    void addAbandonButton();
    void addDivider();
    // Expects translated text, while addChoices and addSeat take keys and translate them.
    void addHeading(std::string text);
    Choices addChoices(const char* titleKey, const char* skin, const char* selectedSkin);
    // Unlike the sections, it leaves the running height alone, because four seats share one row.
    // It returns the part that is refilled for each player.
    std::shared_ptr<Sprite> addSeat(double left, double scale, const char* positionKey);

    // The width between the left and right borders, which headings, dividers and rows of choices
    // fill.
    [[nodiscard]] double innerWidth() const { return currentStageWidth() - 2 * _bkgBorder; }

    // The distance from the stage's edge to the content, not to the panel, whose own edge lies two
    // content gaps in.
    const double _bkgBorder = points(35);
    const double _contentGap = points(5);
    // The top of whatever is added next, in stage coordinates. The init method sets it to the
    // border before the first row.
    double _posY = 0;

    UserActionsData* _userActionsData = nullptr;
    std::shared_ptr<Button> _closeButton;
    std::shared_ptr<Button> _helpButton;
    std::shared_ptr<Button> _abandonGameButton;
    std::shared_ptr<ToggleButton> _audioButton;
    // The pointers in both rows are null until addChoices has returned them.
    Choices _speeds;
    Choices _colors;
    std::shared_ptr<SkinnedButton> _showCardHints;
    std::shared_ptr<Image> _ourColorIndicator;
    std::shared_ptr<Image> _theirColorIndicator;
    // The inner sprites of the seats; the outer ones that hold place and scale are not kept here.
    std::shared_ptr<Sprite> _bottomPlayer;
    std::shared_ptr<Sprite> _topPlayer;
    std::shared_ptr<Sprite> _leftPlayer;
    std::shared_ptr<Sprite> _rightPlayer;
};

} // namespace belote
