/*
 * Reads and writes texts by key in one local store, which the runtime holds and which is opened
 * under a fixed name.
 */
#include "model/PersistentDataHelper.h"

#include "platform/runtime/LocalStore.h"
#include "platform/runtime/Runtime.h"

namespace belote {
namespace {

// Supplies the store's name by a default initialiser, so that the runtime can create it without
// arguments.
struct Settings {
    platform::LocalStore store{PersistentDataHelper::STORE_NAME};
};

platform::LocalStore& settingsStore() {
    return platform::Runtime::single<Settings>().store;
}

} // namespace

std::optional<std::string> PersistentDataHelper::getData(std::string_view key) {
    return std::optional<std::string>(settingsStore().get(key));
}

void PersistentDataHelper::saveData(std::string_view key, std::optional<std::string> value) {
    settingsStore().set(key, std::move(value));
    // Without this flush, the change might not be on the disk at return.
    settingsStore().flush();
}

} // namespace belote
