// The settings store: the preferences and the saved game, each a JSON text under its key.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace belote {

struct PersistentDataHelper {
    static constexpr std::string_view STORE_NAME = "com.tarvik.belote.mobile.settings";
    static constexpr std::string_view USER_PREFERENCES = "userPreferences";
    static constexpr std::string_view OFFLINE_MATCH = "offlineMatch";

    [[nodiscard]] static std::optional<std::string> getData(std::string_view key);

    /// Sets the key, or clears it with none. The change is on the disk when this returns.
    static void saveData(std::string_view key, std::optional<std::string> value);
};

} // namespace belote
