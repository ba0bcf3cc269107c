// The root of every screen, menu and popup. It shows the loading screen, then builds the wiring.
#pragma once

#include "app/shell/ProgressBar.h"
#include "platform/wiring/Wiring.h"

namespace belote {

class DisplayRoot : public platform::Sprite {
public:
    DisplayRoot();

    /// Loads the atlases behind the picture and a loading bar.
    void start(platform::TexturePtr background);

    /// Ends the wiring, and then takes the views away without a word to their mediators.
    void shutDown();

    /// Null until start-up is over.
    [[nodiscard]] platform::Wiring* wiring() const { return _wiring.get(); }

private:
    void onProgress(double ratio);
    void finishStartUp();
    void buildWiring();

    std::shared_ptr<ProgressBar> _progressBar;
    platform::Handle _pause;
    std::unique_ptr<platform::Wiring> _wiring;
};

} // namespace belote
