// Whatever a store's file holds, those who read it start up; a file that is no store is kept.
#include "fuzz/targets/Sandbox.h"
#include "fuzz/targets/Target.h"
#include "model/PersistentDataHelper.h"
#include "model/UserPreferences.h"
#include "services/InstallationAudit.h"

#include <nlohmann/json.hpp>

#include <fstream>

namespace belote::fuzz {
namespace {

using nlohmann::json;
using platform::LocalStore;

// The targets fill, check and seed exactly the files of these names; a store left out would be
// neither fed nor checked.
constexpr std::array<std::string_view, 3> STORES{PersistentDataHelper::STORE_NAME, "audit",
                                                 "com.tarvik.crosspromotion"};

std::filesystem::path fileOf(std::string_view store, const Sandbox& sandbox) {
    return sandbox.folder() / fmt::format("{}.store", store);
}

/// Reads and writes every store, as a start of the game does.
void startUp(const Sandbox& sandbox) {
    UserPreferences::getInstance().getUserPreferences();
    UserPreferences::updateNumInteractions(UserPreferences::numSingleInteractions() + 1);
    InstallationAudit::instance().registerAppStartup("belote");
    sandbox.promote(SOUND_CAMPAIGN);
}

// Bytes that decode must come through another encoding unchanged. Bytes that do not decode must be
// found again, exactly as they were, in a file set aside for each store. In both cases the store's
// own file must decode at the end.
void run(std::string_view bytes) {
    const auto records = LocalStore::decode(bytes);
    if (records) {
        require(LocalStore::decode(LocalStore::encode(*records)) == records,
                "the records change when they are written and read");
    }
    Sandbox sandbox;
    for (const auto store : STORES) {
        std::ofstream(fileOf(store, sandbox), std::ios::binary) << bytes;
    }
    startUp(sandbox);
    // The files are read only once the runtime that used them has ended, so anything it writes on
    // its way out is seen too.
    sandbox.restart();
    for (const auto store : STORES) {
        auto file = fileOf(store, sandbox);
        require(LocalStore::decode(platform::readFile(file).value_or("")).has_value(),
                "the store is not whole after a run");
        // Only asked for when the input did not decode. The += changes this loop's copy of the
        // path, from "audit.store" to "audit.store.unreadable-1", so it has to come after the
        // check of the store itself.
        require(records || platform::readFile(file += ".unreadable-1") == bytes,
                "an unreadable file was lost");
    }
}

std::vector<std::string> seeds() {
    Sandbox sandbox;
    startUp(sandbox);
    sandbox.restart();
    std::vector<std::string> files;
    for (const auto store : STORES) {
        // A store that was never written makes value() throw, so a seed cannot go missing quietly.
        files.push_back(platform::readFile(fileOf(store, sandbox)).value());
    }
    return files;
}

/// A record is a JSON text, or a line that names its type and then MessagePack.
std::string mutateRecord(std::string_view record, Mutator& mutator) {
    constexpr std::size_t MAX_UNPACKED_BYTES = 512; // Unpacking recurses.
    const std::size_t lineEnd = record.find('\n');
    // A record over the limit is treated as JSON text even if it has a type line, which bounds how
    // deep the unpacking can go.
    if (lineEnd == std::string_view::npos || record.size() > MAX_UNPACKED_BYTES) {
        return Mutator::mutateJsonText(record, mutator);
    }
    json value = json::from_msgpack(record.substr(lineEnd + 1), true, /*allow_exceptions=*/false);
    // Records that unpack well are sometimes changed as raw bytes too, so that broken MessagePack
    // is tried as well as odd values.
    if (value.is_discarded() || mutator.oneIn(3)) {
        return mutator.mutateBytes(record);
    }
    mutator.mutateJson(value);
    // The type line is kept with its line break: for "T\n" and a payload, lineEnd is 1 and two
    // characters are copied. The packed value is then appended.
    std::string mutated(record.substr(0, lineEnd + 1));
    json::to_msgpack(value, mutated);
    return mutated;
}

std::string mutate(std::string_view bytes, Mutator& mutator) {
    auto records = LocalStore::decode(bytes);
    // The check for no records must come before the pick below, which needs at least one to choose
    // from.
    if (!records || records->empty() || mutator.oneIn(5)) {
        return mutator.mutateBytes(bytes);
    }
    std::string& record = mutator.pick(*records)->second;
    record = mutateRecord(record, mutator);
    return LocalStore::encode(*records);
}

} // namespace

const Target STORE_FILE{"store-file", run, seeds, mutate};

} // namespace belote::fuzz
