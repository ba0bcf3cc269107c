/*
 * Checks how desktop links become browser addresses and how the host picks its screen size and
 * data folder. The link and screen cases are tables of input and expected output run through one
 * call. The folder tests change the process environment and work on real temporary folders, so
 * what they check is the state left on disk.
 */
#include "platform/desktop/Host.h"

#include "platform/desktop/DesktopSystem.h"
#include "platform/runtime/Files.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// nullopt means the link is refused. Schemes match in either case, an existing %20 is not escaped
// twice, and é becomes its two UTF-8 bytes, %C3%A9. A store link with nothing after id= or pub: is
// refused too.
TEST(Links, OnlyWebAndStoreAddressesReachTheBrowser) {
    const std::vector<std::pair<std::string, std::optional<std::string>>> cases{
        {"https://example.org/?a=1&b=%20", "https://example.org/?a=1&b=%20"},
        {"HTTP://example.org", "HTTP://example.org"},
        {"http://x/`id` \"é\"", "http://x/%60id%60%20%22%C3%A9%22"},
        {"http://x/\n", std::nullopt},
        {"market://details?id=org.x", "https://play.google.com/store/apps/details?id=org.x"},
        {"market://search?q=pub:A B", "https://play.google.com/store/search?q=pub:A%20B"},
        {"market://details?id=", std::nullopt},
        {"market://search?q=pub:", std::nullopt},
        {"file:///etc/passwd", std::nullopt},
        {"javascript:alert('http://x')", std::nullopt},
        {"--help", std::nullopt},
    };
    for (const auto& [link, address] : cases) {
        EXPECT_EQ(browserAddress(link), address) << link;
    }
}

// The limits are the shapes 3:4 and 904:2316. For 1920x1080 the height stays and the width becomes
// 1080 * 3 / 4 = 810; for 1080x3000 the width stays and the height becomes 1080 * 2316 / 904,
// about 2767.
TEST(Host, CutsTheScreenToAShapeBetweenAPhoneAndATablet) {
    using Pixels = std::pair<int, int>;
    const std::vector<std::pair<Pixels, Pixels>> cases{
        {{720, 1280}, {720, 1280}},   {{480, 800}, {480, 800}},   {{1536, 2048}, {1536, 2048}},
        {{1080, 2400}, {1080, 2400}}, {{904, 2316}, {904, 2316}}, {{1080, 3000}, {1080, 2767}},
        {{1920, 1080}, {810, 1080}},
    };
    for (const auto& [wanted, screen] : cases) {
        const Capabilities device = host::capabilities(wanted.first, wanted.second, 320);
        EXPECT_EQ(Pixels(device.screenWidth, device.screenHeight), screen);
    }
}

TEST(Host, TakesTheDataFolderFromAnAbsoluteXdgPathOnly) {
    setenv("HOME", "/home/anne", 1);
    setenv("XDG_DATA_HOME", "/data", 1);
    EXPECT_EQ(host::dataFolder("game"), "/data/game");
    // A relative path counts as if the variable were not set, so the folder falls back to the one
    // under HOME.
    setenv("XDG_DATA_HOME", "data", 1);
    EXPECT_EQ(host::dataFolder("game"), "/home/anne/.local/share/game");
}

TEST(Host, ProvesTheDataFolderWritableWithoutTouchingAFileInIt) {
    const TemporaryFolder folder;
    const auto players = folder.path() / ".write-test";
    replaceFile(players, "the player's");
    host::prepareDataFolder(folder.path());
    EXPECT_EQ(readFile(players), "the player's");
    // The count of one shows that the writability check leaves nothing of its own behind.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder.path()), {}), 1);

    host::prepareDataFolder(folder.path() / "made/anew");
    EXPECT_TRUE(std::filesystem::is_empty(folder.path() / "made/anew"));
    EXPECT_THROW(host::prepareDataFolder(players), std::system_error);
}

} // namespace
} // namespace platform
