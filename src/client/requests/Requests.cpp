#include "client/requests/Requests.h"

#include "protocol/Messages.h"

namespace belote::client {

using protocol::BeloteCommandDescriptor;
using protocol::RequestName;

void AskToJoinLobbyRequest::execute() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_asktojoinlobbyrequest();
    send(RequestName::JOIN_LOBBY, envelope);
}

void AskToJoinGameRequest::execute(int beloteVariant) const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_asktojoingamerequest()->set_belotevariant(beloteVariant);
    send(RequestName::JOIN_AS_PLAYER, envelope);
}

void PassTurnRequest::execute() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_passturnrequest();
    send(RequestName::PASS_TURN, envelope);
}

void ChooseTrumpRequest::execute(int suit) const {
    BeloteCommandDescriptor envelope;
    auto& request = *envelope.mutable_choosetrumprequest();
    if (suit != TURNED_CARD) {
        request.set_cardsuit(suit);
    }
    send(RequestName::CHOOSE_TRUMP, envelope);
}

void ChooseContractRequest::makeContract(int value, int suit) const {
    BeloteCommandDescriptor envelope;
    auto& request = *envelope.mutable_choosecontractrequest();
    request.set_contractvalue(value);
    if (suit == ALL_TRUMP) {
        request.set_allcardsastrump(true);
    } else if (suit == NO_TRUMP) {
        request.set_allcardsnontrump(true);
    } else {
        request.set_trumpsuit(suit);
    }
    send(RequestName::CHOOSE_CONTRACT, envelope);
}

void ChooseContractRequest::doubleContract() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_choosecontractrequest()->set_contre(true);
    send(RequestName::CHOOSE_CONTRACT, envelope);
}

void ChooseContractRequest::confirmContract() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_choosecontractrequest()->set_surcontre(true);
    send(RequestName::CHOOSE_CONTRACT, envelope);
}

void ChooseAnnounceRequest::execute() const {
    BeloteCommandDescriptor envelope;
    envelope.mutable_chooseannouncerequest()->set_showannounce(true);
    send(RequestName::CHOOSE_ANNOUNCE, envelope);
}

void PlayCardRequest::execute(const protocol::Card& card) const {
    BeloteCommandDescriptor envelope;
    *envelope.mutable_playcardrequest()->mutable_playedcard() = card;
    send(RequestName::PLAY_CARD, envelope);
}

} // namespace belote::client
