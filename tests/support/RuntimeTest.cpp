/*
 * Starts, restarts and ends the runtime around a test, then checks the captured errors.
 */
#include "support/RuntimeTest.h"

RuntimeTest::RuntimeTest() : options{.dataDir = dataDir.path()}, runtime(options) {}

RuntimeTest::~RuntimeTest() {
    // Ended before the check, so errors logged during its shutdown count too.
    runtime.reset();
    EXPECT_EQ(logged.errors, std::vector<std::string>());
}

void RuntimeTest::restartRuntime() {
    runtime.emplace(options);
}
