// The native side of the social network: its login and its dialogs are screens of its own.
#pragma once

#include "platform/core/Signal.h"

#include <string>

namespace platform {

enum class SocialOutcome {
    LOGGED_IN,
    LOGIN_FAILED,
    LOGIN_CANCELLED,
    LOGGED_OUT,
    DIALOG_FINISHED,
    DIALOG_FAILED,
    DIALOG_CANCELLED,
};

struct SocialEvent {
    SocialOutcome outcome;
    int errorCode = 0;
    std::string errorMessage;
    /// The result of a finished dialog, as JSON, and the ids of those that it names.
    std::string data;
    std::vector<std::string> recipients;
};

struct FeedStory {
    std::string title;
    std::string caption;
    std::string message;
    std::string description;
    std::string url;
    std::string imageUrl;
};

class SocialExtension {
public:
    virtual ~SocialExtension() = default;

    /// Comes before any other call; harmless when repeated.
    virtual void create() = 0;

    [[nodiscard]] virtual bool supportsFacebook() const = 0;
    virtual void startFacebook(const std::string& applicationId) = 0;
    virtual void reportInstallation() = 0;

    [[nodiscard]] virtual bool isLoggedIn() const = 0;
    virtual void logIn() = 0;
    virtual void showRequestDialog(const std::string& message, const std::string& title) = 0;
    virtual void showFeedDialog(const FeedStory& story) = 0;

    /// Raised between frames, never during a call.
    Signal<const SocialEvent&> reported;
};

} // namespace platform
