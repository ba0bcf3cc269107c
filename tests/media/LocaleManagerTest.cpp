/*
 * Checks how localized texts are read from a locale file, looked up by key and filled with
 * parameters. The fixture writes French files into a data directory, requests them through the
 * manager's static functions and advances the runtime's timers, because requests complete only
 * then. Lookups and captured errors are compared afterwards.
 */
#include "media/LocaleManager.h"

#include "platform/runtime/InlineWorker.h"
#include "support/RuntimeTest.h"

#include <gmock/gmock.h>

namespace belote {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

class LocaleManagerTest : public RuntimeTest {
protected:
    LocaleManagerTest() {
        options.applicationDir = dataDir.path();
        restartRuntime();
        runtime->devices.worker = std::make_shared<platform::InlineWorker>();
        LocaleManager::initLocaleManager();
        LocaleManager::setBundleName("resources");
        LocaleManager::setLanguage("fr");
    }

    void install(std::string_view content) {
        platform::replaceFile(dataDir.path() / "locale/fr/resources.txt", content);
    }

    void load(std::string_view content, bool useLinebreak = false) {
        install(content);
        LocaleManager::addBundle("fr", useLinebreak);
        runtime->timers.advance(1s);
    }
};

TEST_F(LocaleManagerTest, ReadsAnEntryFromEveryLineWithAnEqualsSign) {
    // The heading and the blank line have no equals sign and give no entry. A line splits at its
    // first one, so sum keeps 1+1=2; tabs, spaces and the carriage return around the parts are
    // dropped, and the later twice wins.
    load("## group ##\n\naligned\t\t= Été \r\nsum=1+1=2\ntwice=first\nraw=a\\nb\ntwice=last");
    EXPECT_EQ(LocaleManager::getString("aligned"), "Été");
    EXPECT_EQ(LocaleManager::getString("sum"), "1+1=2");
    EXPECT_EQ(LocaleManager::getString("twice"), "last");
    EXPECT_EQ(LocaleManager::getString("raw"), "a\\nb");
}

TEST_F(LocaleManagerTest, FillsInLineBreaksAndParameters) {
    // The first parameter is itself the text {0}, so a replacement that searched its own output
    // again would never finish.
    load("score={1}\\n{0} et {0}", true);
    EXPECT_EQ(LocaleManager::getString("score", {"{0}", "b"}), "b\n{0} et {0}");
}

TEST_F(LocaleManagerTest, AMissingTextShowsItsKeyAndIsAnError) {
    // An entry without a text shows its key as well, but only the absent key is logged.
    load("empty=");
    EXPECT_EQ(LocaleManager::getString("empty"), "!-empty-!");
    EXPECT_EQ(LocaleManager::getString("absent"), "!-absent-!");
    EXPECT_THAT(std::exchange(logged.errors, {}), ElementsAre(HasSubstr("absent")));
}

TEST_F(LocaleManagerTest, RequestsCompleteInOrderAndABundleIsReadOnce) {
    std::vector<std::string> outcomes;
    const auto note = [&](const std::string& locale, const std::string& bundle, bool success) {
        outcomes.push_back(locale + "/" + bundle + (success ? " read" : " failed"));
        // Rewriting the file after each completion exposes a second read: the last French request
        // would then yield "changed".
        install("key=changed");
    };
    install("key=text");
    for (const char* locale : {"fr", "de", "fr"}) {
        LocaleManager::addBundle(locale, false, note);
    }
    EXPECT_THAT(outcomes, ElementsAre());

    runtime->timers.advance(1s);
    EXPECT_THAT(outcomes,
                ElementsAre("fr/resources read", "de/resources failed", "fr/resources read"));
    EXPECT_EQ(LocaleManager::getString("key"), "text");
    EXPECT_THAT(std::exchange(logged.errors, {}),
                ElementsAre("[LocaleManager] File locale/de/resources.txt does not exist."));
}

} // namespace
} // namespace belote
