/*
 * Each call fills one branch of a command envelope and gives it, with its request name, to send in
 * BaseRequest, which passes it to the injected receiver. That pointer starts out null, so wire
 * must have run before any request is executed.
 */
#include "client/requests/Requests.h"

#include "protocol/Messages.h"

namespace belote::client {

using protocol::BeloteCommandDescriptor;

void AskToJoinLobbyRequest::execute() const {
    BeloteCommandDescriptor envelope;
    // Called for its effect on the envelope: it puts the empty sub-message there, and the request
    // has no field to set.
    envelope.mutable_asktojoinlobbyrequest();
    send(commandName, envelope);
}

void AskToJoinGameRequest::execute(int beloteVariant) const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_asktojoingamerequest()->set_belotevariant(beloteVariant);
    send(commandName, envelope);
}

void PassTurnRequest::execute() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_passturnrequest();
    send(commandName, envelope);
}

void ChooseTrumpRequest::execute(int suit) const {
    BeloteCommandDescriptor envelope;
    auto& request = *envelope.mutable_choosetrumprequest();
    // An absent suit stands for the turned card, so the -1 itself is not sent.
    if (suit != TURNED_CARD) {
        request.set_cardsuit(suit);
    }
    send(commandName, envelope);
}

void ChooseContractRequest::makeContract(int value, int suit) const {
    BeloteCommandDescriptor envelope;
    auto& request = *envelope.mutable_choosecontractrequest();
    request.set_contractvalue(value);
    // Exactly one of three fields is set: 99 becomes the all-trump flag, -1 the no-trump flag, and
    // any other number goes out as a suit, unchecked.
    if (suit == ALL_TRUMP) {
        request.set_allcardsastrump(true);
    } else if (suit == NO_TRUMP) {
        request.set_allcardsnontrump(true);
    } else {
        request.set_trumpsuit(suit);
    }
    send(commandName, envelope);
}

void ChooseContractRequest::doubleContract() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_choosecontractrequest()->set_contre(true);
    send(commandName, envelope);
}

void ChooseContractRequest::confirmContract() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_choosecontractrequest()->set_surcontre(true);
    send(commandName, envelope);
}

void ChooseAnnounceRequest::execute() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_chooseannouncerequest()->set_showannounce(true);
    send(commandName, envelope);
}

void PlayCardRequest::execute(const protocol::Card& card) const {
    BeloteCommandDescriptor envelope;
    *envelope.mutable_playcardrequest()->mutable_playedcard() = card;
    send(commandName, envelope);
}

} // namespace belote::client
