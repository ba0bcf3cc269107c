// Invites friends through the social network. Without its extension, nothing happens.
#pragma once

#include "platform/extensions/SocialExtension.h"

namespace belote {

/// At start-up: starts Facebook support and reports the installation.
void startSocialNetwork();

class FacebookShare {
public:
    explicit FacebookShare(const std::string& facebookId);
    FacebookShare(const FacebookShare&) = delete;
    FacebookShare& operator=(const FacebookShare&) = delete;

    // Each opens its dialog, after a login when the player is not logged in.

    void notification(const std::string& requestMsg, const std::string& appTitle);
    void feed(const std::string& title, const std::string& description, const std::string& caption,
              const std::string& url, const std::string& imageUrl);

private:
    void whenLoggedIn(const std::function<void()>& openDialog);
    void onInviteOutcome(const platform::SocialEvent& event);

    /// Null unless it supports Facebook.
    std::shared_ptr<platform::SocialExtension> _social;
    platform::Handle _login;
    platform::Handle _invite;
};

} // namespace belote
