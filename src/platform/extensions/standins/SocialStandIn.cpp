/*
 * Imitates a social network with dialogs in which the user picks the outcome. Each button, and
 * going back, gets a callback from `reporting` that carries a prepared event, so a call only opens
 * a dialog and the event follows with the choice.
 */
#include "platform/extensions/standins/SocialStandIn.h"

#include "platform/core/Log.h"

namespace platform {

using enum SocialOutcome;

// The application id is the publisher's, and stays out of the log.
void SocialStandIn::startFacebook(const std::string& /*applicationId*/) {
    log::trace("[Social] started");
}

void SocialStandIn::reportInstallation() {
    log::trace("[Social] installation reported");
}

void SocialStandIn::logIn() {
    const auto cancel = reporting({LOGIN_CANCELLED});
    const auto fail = reporting({LOGIN_FAILED, 1, "simulated failure"});
    _dialog.open({
        .name = "social-login",
        .title = "Connexion",
        .message = "Aucun réseau social n'est contacté. Choisissez le résultat de la connexion.",
        .choices = {{"login-accept", "Se connecter", reporting({LOGGED_IN})},
                    {"login-fail", "Simuler un échec", fail},
                    {"login-cancel", "Annuler", cancel}},
        .onBack = cancel,
    });
}

void SocialStandIn::showRequestDialog(const std::string& message, const std::string& title) {
    // Sending always names the same two recipients, given both in the JSON and as a list, because
    // `SocialEvent` carries both forms.
    showDialog(
        title, message,
        {.outcome = DIALOG_FINISHED, .data = R"({"to":["1","2"]})", .recipients = {"1", "2"}});
}

void SocialStandIn::showFeedDialog(const FeedStory& story) {
    // Only the title and description are shown, and the result names no recipients.
    showDialog(story.title, story.description, {.outcome = DIALOG_FINISHED, .data = "{}"});
}

void SocialStandIn::showDialog(const std::string& title, const std::string& message,
                               SocialEvent result) {
    const auto cancel = reporting({DIALOG_CANCELLED});
    _dialog.open({
        .name = "social-dialog",
        .title = title,
        .message = message,
        .choices = {{"dialog-send", "Envoyer", reporting(std::move(result))},
                    {"dialog-cancel", "Annuler", cancel}},
        .onBack = cancel,
    });
}

std::function<void()> SocialStandIn::reporting(SocialEvent event) {
    return [this, event = std::move(event)] {
        // Updated before the event goes out, so listeners see the new state. A failed or cancelled
        // login leaves an earlier one in place.
        _loggedIn = _loggedIn || event.outcome == LOGGED_IN;
        reported.emit(event);
    };
}

} // namespace platform
