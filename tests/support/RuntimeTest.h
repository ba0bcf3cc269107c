// A fixture with a runtime on the virtual clock and an empty data folder, but no screen.
#pragma once

#include "platform/core/LogCapture.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Runtime.h"

#include <gtest/gtest.h>

/// Fails the test when an error was logged; a test that expects one clears `logged.errors`.
class RuntimeTest : public testing::Test {
protected:
    RuntimeTest();
    ~RuntimeTest() override;

    /// Ends the run and begins another on the same data folder, with `options` as they are now.
    void restartRuntime();

    platform::LogCapture logged;
    platform::TemporaryFolder dataDir;
    platform::RuntimeOptions options;
    std::optional<platform::Runtime> runtime;
};
