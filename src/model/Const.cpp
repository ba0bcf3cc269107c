/*
 * Supplies the application's version and the account values, which are fetched from the runtime at
 * each call and not kept here. Settings are trimmed, and the advertisement units are also split
 * into lists.
 */
#include "model/Const.h"

#include "platform/core/Text.h"
#include "platform/runtime/Runtime.h"

namespace belote {
namespace {

std::string setting(std::string_view name) {
    return std::string(platform::trim(platform::Runtime::current().setting(name)));
}

// Splits at commas, trims the pieces and drops empty ones, so "a, ,b" gives "a" and "b", and a
// blank setting gives an empty list.
std::vector<std::string> listSetting(std::string_view name) {
    const std::string list = setting(name);
    std::vector<std::string> items;
    for (const auto piece : platform::split(list, ',')) {
        if (const auto item = platform::trim(piece); !item.empty()) {
            items.emplace_back(item);
        }
    }
    return items;
}

} // namespace

std::string Const::getAppVersion() {
    return platform::Runtime::current().options.descriptor.versionNumber;
}

std::string Const::analyticsCode() {
    return setting("BELOTE_ANALYTICS_CODE");
}

std::string Const::facebookAppId() {
    return setting("BELOTE_FACEBOOK_APP_ID");
}

std::string Const::storeAppId() {
    return setting("BELOTE_STORE_APP_ID");
}

std::string Const::iosAppId() {
    return setting("BELOTE_IOS_APP_ID");
}

std::string Const::publisher() {
    return setting("BELOTE_PUBLISHER");
}

std::vector<std::string> Const::bannerAdUnits() {
    return listSetting("BELOTE_BANNER_AD_UNITS");
}

std::vector<std::string> Const::interstitialAdUnits() {
    return listSetting("BELOTE_INTERSTITIAL_AD_UNITS");
}

std::optional<std::string> Const::webAddress(std::string_view path) {
    std::string address = setting("BELOTE_WEB_HOST");
    if (address.empty()) {
        return std::nullopt;
    }
    // Looks for "://" and not for a colon alone, since a host such as "h:80" has a colon before
    // its port.
    if (address.find("://") == std::string::npos) {
        address.insert(0, "http://");
    }
    if (!address.ends_with('/')) {
        address += '/';
    }
    // The host ends in a slash by now, so a leading one is taken off the path: "/a" and "a" give
    // the same address.
    return address.append(path.starts_with('/') ? path.substr(1) : path);
}

} // namespace belote
