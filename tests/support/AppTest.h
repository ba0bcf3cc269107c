// A fixture with the real application, started on first use, on the home screen.
#pragma once

#include "harness/AppHarness.h"

#include <gmock/gmock.h>

/// Fails the test when an error was logged; a test that expects one clears `app().logged.errors`.
class AppTest : public testing::Test {
protected:
    using Names = std::vector<std::string>;

    ~AppTest() override { expectNoErrors(); }

    /// A newly installed application, in place of the one before.
    belote::AppHarness& launch(belote::HarnessOptions options = {}) {
        expectNoErrors();
        return _app.emplace(std::move(options));
    }

    belote::AppHarness& app() { return _app ? *_app : launch(); }

private:
    void expectNoErrors() const {
        if (_app) {
            EXPECT_EQ(_app->logged.errors, Names());
        }
    }

    std::optional<belote::AppHarness> _app;
};
