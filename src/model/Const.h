// The application's constants, and the values of the maker's accounts, which are settings.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace belote {

struct Const {
    /// The only language shipped, and so the one used whatever the device's is.
    static constexpr const char* GAME_LANGUAGE = "fr";
    static constexpr const char* GAME_NAME = "BELOTE";
    /// How the maker's web services know the application.
    static constexpr const char* APPLICATION = "VODUVO_ZIDI_RIDURIZ";

    [[nodiscard]] static std::string getAppVersion();

    // An account value that is not set is empty.
    [[nodiscard]] static std::string analyticsCode();
    [[nodiscard]] static std::string facebookAppId();
    [[nodiscard]] static std::string storeAppId();
    [[nodiscard]] static std::string iosAppId();
    [[nodiscard]] static std::string publisher();
    [[nodiscard]] static std::vector<std::string> bannerAdUnits();
    [[nodiscard]] static std::vector<std::string> interstitialAdUnits();

    /// The address of a path, with or without its first slash, on the maker's web host; nothing
    /// when no host is set. The host may carry a scheme, which is otherwise http, and a port.
    [[nodiscard]] static std::optional<std::string> webAddress(std::string_view path);
};

} // namespace belote
