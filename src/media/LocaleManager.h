// Every text that the application shows, by key, from "locale/<language>/<bundle>.txt".
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace belote {

class LocaleManager {
public:
    using Completion =
        std::function<void(const std::string& locale, const std::string& bundleName, bool success)>;

    /// Forgets the language, the texts and the bundles still to be read.
    static void initLocaleManager();

    /// Names the bundle of later requests and look-ups.
    static void setBundleName(std::string bundleName);

    /// Reads the current bundle of a language in the background, after those asked for earlier.
    /// With `useLinebreak`, a backslash and an n in a text stand for a line break.
    static void addBundle(std::string locale, bool useLinebreak = false,
                          Completion onComplete = nullptr);

    static void setLanguage(std::string language);

    /// The text in the current bundle, with "{0}", "{1}", ... replaced by the parameters. One that
    /// is missing or empty shows as "!-key-!".
    [[nodiscard]] static std::string getString(std::string_view resourceName,
                                               const std::vector<std::string>& parameters = {});

    /// A missing text is logged as an error, and is empty.
    [[nodiscard]] static std::string
    getStringFromBundle(std::string_view bundleName, std::string_view resourceName,
                        const std::vector<std::string>& parameters = {});
};

} // namespace belote
