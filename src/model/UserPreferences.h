// The player's settings and the pacing of full-screen advertisements. Every update saves them all.
#pragma once

#include "platform/core/Scheduler.h"

#include <cstdint>
#include <optional>

namespace belote {

class UserPreferences {
public:
    /// The table's colours.
    static constexpr std::uint32_t RED = 0xF62817;
    static constexpr std::uint32_t GREEN = 0x308021;
    static constexpr std::uint32_t BLUE = 0x153283;

    /// The time of one card movement.
    static constexpr platform::Duration SLOW_SPEEDANIM = std::chrono::milliseconds(1000);
    static constexpr platform::Duration NORMAL_SPEEDANIM = std::chrono::milliseconds(700);
    static constexpr platform::Duration FAST_SPEEDANIM = std::chrono::milliseconds(400);

    /// The cards played after which a full-screen advertisement is due.
    static constexpr int MAX_USER_INTERACTIONS = 20;

    [[nodiscard]] static UserPreferences& getInstance();

    /// Loads the stored record, if there is one and it is sound. A key that it lacks reads as
    /// false, 0 or none, and not as its default.
    void getUserPreferences();

    [[nodiscard]] static std::optional<std::uint32_t> colorGameBackground();
    [[nodiscard]] static std::optional<platform::Duration> speedAnimation();
    [[nodiscard]] static bool soundDisabled();
    [[nodiscard]] static bool firstTimeTutorial();
    [[nodiscard]] static bool gameHintMinimized();
    /// The cards played since a full-screen advertisement last became due.
    [[nodiscard]] static int numSingleInteractions();
    /// Whether one is due at the player's next turn.
    [[nodiscard]] static bool showSingleBanner();

    static void updateTableBkgColor(std::uint32_t color);
    static void updateAnimationsSpeed(platform::Duration speed);
    static void updateAudio(bool soundDisabled);
    static void tutorialViewed();
    static void updateGameHint(bool minimized);
    static void updateNumInteractions(int interactions);
    static void updateSingleBanner(bool show);

private:
    template <class T>
    static void update(T UserPreferences::*field, T value);

    void save() const;

    // A colour or a speed of 0 is no setting.
    std::uint32_t _colorGameBackground = RED;
    platform::Duration _speedAnimation = NORMAL_SPEEDANIM;
    bool _soundDisabled = false;
    bool _firstTimeTutorial = true;
    bool _gameHintMinimized = false;
    int _numSingleInteractions = 0;
    bool _showSingleBanner = false;
};

} // namespace belote
