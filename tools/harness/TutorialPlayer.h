// Follows the tutorial by taps.
#pragma once

#include "harness/AppHarness.h"

namespace belote {

class TutorialPlayer {
public:
    static constexpr int STEPS = 15;

    explicit TutorialPlayer(AppHarness& app) : _app(app) {}

    /// The button or the tap area that ends the step on show; null between two steps.
    [[nodiscard]] AppHarness::Object* control() const {
        for (const char* name : {"tutorial_btnNext", "tutorial_btnPlay", "tutorialTapArea"}) {
            if (auto* found = _app.find(name)) {
                return found;
            }
        }
        return nullptr;
    }

    void waitForStep() {
        _app.advanceUntil([this] { return control() != nullptr; });
    }

    /// Ends that many steps, each as soon as it shows.
    void endSteps(int count = 1) {
        for (int step = 0; step < count; ++step) {
            waitForStep();
            _app.tap(*control());
        }
    }

private:
    AppHarness& _app;
};

} // namespace belote
