// belote-gallery: a picture of every screen, popup and tutorial step.
#include "gallery/Gallery.h"

#include <CLI/CLI.hpp>

namespace {

using namespace belote;

struct Scene {
    std::string_view name;
    void (*shoot)(Gallery&);
};

constexpr Scene SCENES[] = {
    {"screens", shootScreens},          {"table", shootTable},       {"menus", shootMenus},
    {"tutorial", shootTutorial},        {"services", shootServices}, {"decisions", shootDecisions},
    {"deal-results", shootDealResults},
};

// The screens that the layout is made for: from 360 to 2048 wide and at most 2732 high, in every
// shape from 9:16 to 3:4, heights rounded to whole pixels.
constexpr int NARROWEST = 360;
constexpr int WIDEST = 2048;
constexpr int HIGHEST = 2732;

bool isCovered(const platform::Capabilities& device) {
    const double width = device.screenWidth;
    const double height = device.screenHeight;
    return width >= NARROWEST && width <= WIDEST && height <= HIGHEST &&
           height >= width * 4 / 3 - 0.5 && height <= width * 16 / 9 + 0.5;
}

int run(const std::string& screen, const std::string& folder, const std::string& only) {
    const platform::Capabilities device = deviceWithScreen(screen);
    if (!isCovered(device)) {
        fmt::print(stderr,
                   "The screen {} is not one that the layout is made for: from {} to {} wide, at "
                   "most {} high, from 9:16 to 3:4.\n",
                   screen, NARROWEST, WIDEST, HIGHEST);
        return 2;
    }
    Gallery gallery(device, folder);
    for (const Scene& scene : SCENES) {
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
    for (const Scene& scene : SCENES) {
        sceneNames.emplace_back(scene.name);
    }

    CLI::App commandLine("Writes a PNG of every screen, popup and tutorial step.");
    commandLine.add_option("--screen", screen, "The screen's size, WxH")->capture_default_str();
    commandLine.add_option("--out", folder, "The folder for the pictures")->required();
    commandLine.add_option("--only", only, "One scene alone")->check(CLI::IsMember(sceneNames));
    CLI11_PARSE(commandLine, argc, argv);

    try {
        return run(screen, folder, only);
    } catch (const std::exception& failure) {
        fmt::print(stderr, "{}\n", failure.what());
        return 1;
    }
}
