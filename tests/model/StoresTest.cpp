/*
 * Checks what the persistent stores put on disk, when they do so, and how they read damaged or
 * incomplete records. Writes go through one store object and are read back through a new one,
 * which shows only what has been flushed. The preference tests go one step further and restart the
 * runtime between writing and reading, so that the values must come from the stored record.
 */
#include "model/PersistentDataHelper.h"
#include "model/SharedObjectStore.h"
#include "model/UserPreferences.h"
#include "support/RuntimeTest.h"

#include <nlohmann/json.hpp>

#include <cmath>

namespace belote {
namespace {

using nlohmann::json;
using platform::LocalStore;

using StoresTest = RuntimeTest;

// A typed record: TYPE_NAME is stored in front of the body, and the fields are chosen to be hard
// to keep, with raw bytes, a list and a NaN.
struct Picture {
    static constexpr std::string_view TYPE_NAME = "test.Picture";

    std::string bytes;
    std::vector<int> size;
    double shownAt = NAN;
};

// The generated reader requires every field, so a body that lacks one throws instead of leaving a
// default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Picture, bytes, size, shownAt)

TEST_F(StoresTest, ASettingIsOnTheDiskAsSoonAsItIsSavedOrCleared) {
    const auto key = PersistentDataHelper::OFFLINE_MATCH;
    PersistentDataHelper::saveData(key, "{}");
    // The second store object sees the value although no timer has been advanced, so saving does
    // not wait for the end of the frame.
    EXPECT_EQ(LocalStore(PersistentDataHelper::STORE_NAME).get(key), "{}");

    PersistentDataHelper::saveData(key, std::nullopt);
    EXPECT_EQ(PersistentDataHelper::getData(key), std::nullopt);
    EXPECT_EQ(LocalStore(PersistentDataHelper::STORE_NAME).get(key), std::nullopt);
}

TEST_F(StoresTest, ATypedRecordIsFlushedAndReadsBackWhole) {
    // The explicit length of 3 keeps the zero byte, which would otherwise end the text. The
    // newline matters too, because one separates the type name from the body.
    const Picture picture{std::string("\xFF\0\n", 3), {4, 3}};
    SharedObjectStore store("test");
    store.writeObject("picture", picture);

    const auto read = SharedObjectStore("test").readObject<Picture>("picture").value();
    EXPECT_EQ(read.bytes, picture.bytes);
    EXPECT_EQ(read.size, picture.size);
    // NaN is unequal even to itself, so a plain comparison would fail here.
    EXPECT_TRUE(std::isnan(read.shownAt));
}

TEST_F(StoresTest, APlainRecordWaitsForTheEndOfTheFrameAndIsNoTypedOne) {
    const json plain = Picture{"alike", {1}, 2};
    SharedObjectStore store("test");
    store.writeObject("plain", plain);
    EXPECT_EQ(store.readObject("plain"), plain);
    // The fields are those of a Picture, but without the type name in front the record does not
    // count as one.
    EXPECT_FALSE(store.readObject<Picture>("plain"));
    EXPECT_TRUE(SharedObjectStore("test").readObject("plain").is_null());

    // A step of no length is enough to run the pending flush; until then only the writing store
    // knows the record.
    runtime->timers.advance({});
    EXPECT_EQ(SharedObjectStore("test").readObject("plain"), plain);
}

TEST_F(StoresTest, ADamagedRecordIsLoggedAndReadsAsMissing) {
    const std::string noFields = "\x80";
    const std::string endlessText = "\xDB\xFF\xFF\xFF\xFF";
    const std::string endlessNesting(1'000'000, '\x91');
    for (const auto& value : {std::string(), noFields, endlessText, endlessNesting}) {
        // The type name is right in each case, so the reader gets as far as the body and has to
        // fail there: with one logged error and an empty result, not with an exception or a crash.
        LocalStore("test").set("picture", "test.Picture\n" + value);
        EXPECT_FALSE(SharedObjectStore("test").readObject<Picture>("picture"));
        EXPECT_EQ(std::exchange(logged.errors, {}).size(), 1);
    }
}

// Each restart rebuilds the runtime and then loads the preferences, so a record must be saved
// before it.
class UserPreferencesTest : public RuntimeTest {
protected:
    void restart() {
        restartRuntime();
        UserPreferences::getInstance().getUserPreferences();
    }

    void restartWith(const std::string& record) {
        PersistentDataHelper::saveData(PersistentDataHelper::USER_PREFERENCES, record);
        restart();
    }

    static json stored() {
        return json::parse(
            PersistentDataHelper::getData(PersistentDataHelper::USER_PREFERENCES).value());
    }
};

TEST_F(UserPreferencesTest, AnUpdateStoresTheWholeRecord) {
    restart();
    UserPreferences::updateAudio(true);
    // One update writes all seven fields, the untouched ones with their defaults. Comparing parsed
    // JSON makes the order of the keys irrelevant.
    EXPECT_EQ(stored(), R"({"colorGameBackground": 16132119, "speedAnimation": 0.7,
        "soundDisabled": true, "firstTimeTutorial": true, "gameHintMinimized": false,
        "numSingleInteractions": 0, "showSingleBanner": false})"_json);
}

TEST_F(UserPreferencesTest, EverySettingSurvivesARestart) {
    // Each value differs from its default, so a setting that was not stored or not read would be
    // noticed.
    UserPreferences::updateTableBkgColor(UserPreferences::BLUE);
    UserPreferences::updateAnimationsSpeed(UserPreferences::FAST_SPEEDANIM);
    UserPreferences::updateAudio(true);
    UserPreferences::tutorialViewed();
    UserPreferences::updateGameHint(true);
    UserPreferences::updateNumInteractions(19);
    UserPreferences::updateSingleBanner(true);
    restart();
    EXPECT_EQ(UserPreferences::colorGameBackground(), UserPreferences::BLUE);
    EXPECT_EQ(UserPreferences::speedAnimation(), UserPreferences::FAST_SPEEDANIM);
    EXPECT_TRUE(UserPreferences::soundDisabled());
    EXPECT_FALSE(UserPreferences::firstTimeTutorial());
    EXPECT_TRUE(UserPreferences::gameHintMinimized());
    EXPECT_EQ(UserPreferences::numSingleInteractions(), 19);
    EXPECT_TRUE(UserPreferences::showSingleBanner());
}

// A key missing from a readable record is not replaced by its default: the colour and the speed
// are empty, and firstTimeTutorial is false although its default is true. The update in between
// saves the whole record, which must not turn these gaps into defaults.
TEST_F(UserPreferencesTest, MissingKeysAreNoSettingAlsoAfterTheyAreSavedAgain) {
    restartWith(R"({"soundDisabled": true})");
    UserPreferences::updateGameHint(true);
    restart();
    EXPECT_TRUE(UserPreferences::soundDisabled());
    EXPECT_EQ(UserPreferences::colorGameBackground(), std::nullopt);
    EXPECT_EQ(UserPreferences::speedAnimation(), std::nullopt);
    EXPECT_FALSE(UserPreferences::firstTimeTutorial());
}

TEST_F(UserPreferencesTest, AnUnsoundRecordLeavesEveryDefault) {
    for (const char* record :
         {"", "{", "null", "[1]", R"({"colorGameBackground": 1, "showSingleBanner": "yes"})",
          R"({"speedAnimation": "fast"})", R"({"speedAnimation": 1e300})",
          R"({"colorGameBackground": -1})", R"({"numSingleInteractions": 1e10})"}) {
        SCOPED_TRACE(record);
        restartWith(record);
        EXPECT_EQ(std::exchange(logged.errors, {}).size(), 1);
        EXPECT_EQ(UserPreferences::colorGameBackground(), UserPreferences::RED);
        EXPECT_EQ(UserPreferences::speedAnimation(), UserPreferences::NORMAL_SPEEDANIM);
        EXPECT_TRUE(UserPreferences::firstTimeTutorial());
    }
}

} // namespace
} // namespace belote
