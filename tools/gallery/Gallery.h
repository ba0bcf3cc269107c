// Takes the pictures of the gallery and keeps count of what is wrong with them.
#pragma once

#include "harness/AppHarness.h"

namespace belote {

class Gallery {
public:
    Gallery(platform::Capabilities device, std::filesystem::path folder);

    /// A newly installed application on the gallery's screen, in place of the one before.
    AppHarness& launch(HarnessOptions options = {});

    /// Writes `name`.png, and reports the errors logged so far and any text outside the screen.
    void shoot(std::string_view name);

    void reportFault(std::string_view where, std::string_view fault);
    [[nodiscard]] int faults() const { return _faults; }

private:
    void reportErrors(std::string_view where);

    platform::Capabilities _device;
    std::filesystem::path _folder;
    std::optional<AppHarness> _app;
    int _faults = 0;
};

// The scenes. Each launches the application and taps its way to what it shows.
void shootScreens(Gallery& gallery);
void shootTable(Gallery& gallery);
void shootMenus(Gallery& gallery);
void shootTutorial(Gallery& gallery);
void shootServices(Gallery& gallery);
void shootDecisions(Gallery& gallery);
void shootDealResults(Gallery& gallery);

} // namespace belote
