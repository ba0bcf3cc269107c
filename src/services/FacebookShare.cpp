/*
 * Opens the request and feed dialogs of Facebook through the social extension. Both go through
 * `whenLoggedIn`, which opens the dialog at once or keeps it in a listener until the login has an
 * outcome. The one signal `reported` carries the outcomes of logins and dialogs alike, so the
 * listeners for a login or an invitation must pick out their own and let the rest go by.
 */
#include "services/FacebookShare.h"

#include "model/Const.h"
#include "platform/core/Log.h"
#include "platform/extensions/Extensions.h"

#include <fmt/format.h>

namespace belote {
namespace {

using platform::Runtime;
using platform::SocialEvent;
using platform::log::trace;
using enum platform::SocialOutcome;

/// They stay for the run: an outcome may come after the screen that asked for it has gone.
struct OutcomeLoggers {
    std::vector<platform::Handle> listeners;
};

// A missing extension and one without Facebook both give null, so callers need a single test. The
// extension is created before it is asked what it supports.
std::shared_ptr<platform::SocialExtension> createFacebookExtension() {
    auto social = platform::Extensions::current().social;
    if (!social) {
        return nullptr;
    }
    social->create();
    return social->supportsFacebook() ? social : nullptr;
}

// Everything but a successful login is logged, so a finished or cancelled dialog appears here as
// well as an error.
void logOutcome(const SocialEvent& event) {
    if (event.outcome != LOGGED_IN) {
        trace("SHARE - FACEBOOK:: {} //// {}", event.errorCode, event.errorMessage);
    }
}

void logInvite(const SocialEvent& event) {
    if (event.outcome == DIALOG_CANCELLED) {
        trace("[FacebookShare] The Invite Dialog was canceled.");
    } else if (event.outcome == DIALOG_FAILED) {
        trace("[FacebookShare] The Invite Dialog has failed:{}", event.errorMessage);
    } else {
        // Only a finished dialog gets here, because `onInviteOutcome` has already turned away the
        // outcomes that are not about a dialog.
        trace("[FacebookShare] Successfully invited friends dialog:{}", event.data);
        if (!event.recipients.empty()) {
            trace("[FacebookShare] Invited these people :{}", fmt::join(event.recipients, ","));
        }
    }
}

} // namespace

void startSocialNetwork() {
    if (const auto social = createFacebookExtension()) {
        trace("Facebook is supported");
        social->startFacebook(Const::facebookAppId());
        social->reportInstallation();
    }
}

FacebookShare::FacebookShare(const std::string& facebookId) : _social(createFacebookExtension()) {
    if (_social) {
        _social->startFacebook(facebookId);
        // `logOutcome` uses nothing of this object, which is what allows the listener to outlive
        // it.
        Runtime::single<OutcomeLoggers>().listeners.push_back(
            _social->reported.connect(logOutcome));
    }
}

void FacebookShare::notification(const std::string& requestMsg, const std::string& appTitle) {
    // The texts are captured by value: after a login the dialog opens long after the caller's
    // references may have ended.
    whenLoggedIn([=, this] {
        // Connected before the dialog is shown, so that an outcome reported during that call is
        // not missed.
        _invite = _social->reported.connect(std::bind_front(&FacebookShare::onInviteOutcome, this));
        _social->showRequestDialog(requestMsg, appTitle);
    });
}

void FacebookShare::feed(const std::string& title, const std::string& description,
                         const std::string& caption, const std::string& url,
                         const std::string& imageUrl) {
    whenLoggedIn([=, this] {
        _social->showFeedDialog({title, caption, "", description, url, imageUrl});
    });
}

void FacebookShare::whenLoggedIn(const std::function<void()>& openDialog) {
    if (!_social) {
        return;
    }
    if (_social->isLoggedIn()) {
        openDialog();
        return;
    }
    // A login outcome ends the listening: success opens the dialog, failure or cancellation drops
    // it. Other outcomes leave the listener waiting.
    _login = _social->reported.connect([this, openDialog](const SocialEvent& event) {
        if (event.outcome == LOGGED_IN) {
            _login.cancel();
            openDialog();
        } else if (event.outcome == LOGIN_FAILED || event.outcome == LOGIN_CANCELLED) {
            _login.cancel();
        }
    });
    _social->logIn();
}

void FacebookShare::onInviteOutcome(const SocialEvent& event) {
    if (event.outcome != DIALOG_FINISHED && event.outcome != DIALOG_FAILED &&
        event.outcome != DIALOG_CANCELLED) {
        return;
    }
    // The listening ends for every dialog outcome, but only a debugger run logs it.
    _invite.cancel();
    if (Runtime::current().options.capabilities.isDebugger) {
        logInvite(event);
    }
}

} // namespace belote
