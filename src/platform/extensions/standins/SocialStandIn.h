// Stands in for the social network: the player picks the outcome of each login and dialog.
#pragma once

#include "platform/extensions/SocialExtension.h"
#include "platform/extensions/standins/StandInDialog.h"

namespace platform {

class SocialStandIn : public SocialExtension {
public:
    void create() override {}
    [[nodiscard]] bool supportsFacebook() const override { return true; }
    void startFacebook(const std::string& applicationId) override;
    void reportInstallation() override;

    [[nodiscard]] bool isLoggedIn() const override { return _loggedIn; }
    void logIn() override;
    void showRequestDialog(const std::string& message, const std::string& title) override;
    void showFeedDialog(const FeedStory& story) override;

private:
    void showDialog(const std::string& title, const std::string& message, SocialEvent result);
    [[nodiscard]] std::function<void()> reporting(SocialEvent event);

    bool _loggedIn = false;
    StandInDialog _dialog;
};

} // namespace platform
