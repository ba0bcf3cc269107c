#include "platform/desktop/DesktopSystem.h"

#include "platform/core/Log.h"
#include "platform/runtime/Runtime.h"
#include "platform/runtime/Url.h"

#include <SDL.h>

#include <array>

namespace platform {
namespace {

struct StorePage {
    std::string_view market;
    std::string_view web;
};

constexpr std::array<StorePage, 2> STORE_PAGES{{
    {"market://details?id=", "https://play.google.com/store/apps/details?id="},
    {"market://search?q=pub:", "https://play.google.com/store/search?q=pub:"},
}};

constexpr std::size_t MAX_SCHEME_LENGTH = 10;

/// Percent-encodes what no address may hold, so that the browser's launcher sees a single word.
std::string escaped(std::string_view address) {
    constexpr std::string_view UNSAFE = "\"<>\\^`{|}";
    std::string result;
    for (const char character : address) {
        const auto code = static_cast<unsigned char>(character);
        if (code <= ' ' || code > '~' || UNSAFE.find(character) != std::string_view::npos) {
            result += percentEncode({&character, 1});
        } else {
            result += character;
        }
    }
    return result;
}

} // namespace

std::optional<std::string> browserAddress(std::string_view link) {
    if (isWebAddress(link)) {
        return escaped(link);
    }
    for (const StorePage& page : STORE_PAGES) {
        if (link.starts_with(page.market) && link != page.market) {
            return std::string(page.web) + escaped(link.substr(page.market.size()));
        }
    }
    return std::nullopt;
}

// SDL starts xdg-open itself, with the address as its one argument, and does not wait for it.
void DesktopSystem::openLink(const std::string& url) {
    const auto address = browserAddress(url);
    const bool opened = address && SDL_OpenURL(address->c_str()) == 0;
    // Only the kind of address: a store's page carries the publisher's ids.
    log::trace("{}: {}", opened ? "Link opened" : "Link not opened",
               log::printable(url.substr(0, url.find(':')), MAX_SCHEME_LENGTH));
}

void DesktopSystem::keepAwake() {
    SDL_DisableScreenSaver();
    _activated = Runtime::current().activated.connect(SDL_DisableScreenSaver);
    _deactivated = Runtime::current().deactivated.connect(SDL_EnableScreenSaver);
}

} // namespace platform
