// belote-gallery: a picture of every screen, popup and tutorial step.
#include "gallery/Gallery.h"
#include "platform/runtime/ScreenLimits.h"

#include <CLI/CLI.hpp>

namespace {

using namespace belote;

struct Scene {
    std::string_view name;
    void (*shoot)(Gallery&);
};

// Scenes run in this order. The names are also the values that --only accepts and the labels under
// which faults are reported.
constexpr Scene SCENES[] = {
    {"screens", shootScreens},          {"table", shootTable},       {"menus", shootMenus},
    {"tutorial", shootTutorial},        {"services", shootServices}, {"decisions", shootDecisions},
    {"deal-results", shootDealResults},
};

// Gives the exit code: 0 when no fault was counted, 1 when some were, and 2 when the screen size
// is refused, which is settled before the gallery is made.
int run(const std::string& screen, const std::string& folder, const std::string& only) {
    const platform::Capabilities device = deviceWithScreen(screen);
    if (const auto refusal = platform::ScreenLimits::refusal(device.screenWidth,
                                                             device.screenHeight, device.screenDpi);
        !refusal.empty()) {
        fmt::print(stderr, "{}\n", refusal);
        return 2;
    }
    Gallery gallery(device, folder);
    for (const Scene& scene : SCENES) {
        // The try stands inside the loop so that a scene that throws is counted as a fault and the
        // scenes after it still run.
        try {
            if (only.empty() || only == scene.name) {
                scene.shoot(gallery);
            }
        } catch (const std::exception& failure) {
            gallery.reportFault(scene.name, failure.what());
        }
    }
    return gallery.faults() == 0 ? 0 : 1;
}

} // namespace

int main(int argc, char** argv) {
    std::string screen = "720x1280";
    std::string folder;
    std::string only;
    std::vector<std::string> sceneNames;
    // Taken from the table, so a scene added there is accepted by --only without a second list to
    // keep.
    for (const Scene& scene : SCENES) {
        sceneNames.emplace_back(scene.name);
    }

    CLI::App commandLine("Writes a PNG of every screen, popup and tutorial step.");
    commandLine.add_option("--screen", screen, "The screen's size, WxH")->capture_default_str();
    commandLine.add_option("--out", folder, "The folder for the pictures")->required();
    commandLine.add_option("--only", only, "One scene alone")->check(CLI::IsMember(sceneNames));
    // The macro returns from main by itself, for --help as for a wrong argument, so nothing below
    // runs in those cases.
    CLI11_PARSE(commandLine, argc, argv);

    // Catches what is thrown outside the scenes, such as a --screen that deviceWithScreen cannot
    // read.
    try {
        return run(screen, folder, only);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
