/*
 * Translates the engine's match state into protocol messages, each response wrapped in an envelope
 * of its own. Small converters for cards, tricks, players, configuration and scores build the
 * parts, and the public functions assemble them. They only read the match, so a message shows it
 * as it stood at the call and the caller must change the match first. Whether an optional field is
 * left out, written as false or filled with `NONE` differs from message to message, and each
 * function keeps its own rule.
 */
#include "server/BeloteProtocolHelper.h"

#include "engine/MatchHelper.h"
#include "engine/MatchScoreHelper.h"

namespace belote::BeloteProtocolHelper {
namespace {

// Plain names are the engine's; the messages of the same names are written with `protocol::`.
using namespace gameState;

// Lets a converter return a whole repeated field, which is then assigned to the message's own in
// one step.
template <class Message>
using List = google::protobuf::RepeatedPtrField<Message>;

/// Stands in a required field for a seat or a value that does not exist.
constexpr int NONE = -1;

protocol::Card createProtoCard(Card card) {
    protocol::Card message;
    // The engine's enumeration values go into the message as they are, so renumbering suits or
    // ranks in the engine changes what is sent.
    message.set_suit(static_cast<int>(card.suit));
    message.set_rank(static_cast<int>(card.rank));
    return message;
}

List<protocol::Card> getProtoCardList(const CardList& cardSet) {
    List<protocol::Card> messages;
    for (const Card card : cardSet) {
        messages.Add(createProtoCard(card));
    }
    return messages;
}

// Keeps the order of the trick. Without a winner the comparison with the empty optional is false
// for each seat, so nothing is highlighted; otherwise only the winner's card carries the flag, and
// the others leave it absent.
List<protocol::TableCard> createProtoTrick(const Trick& trick, std::optional<Seat> winner = {}) {
    List<protocol::TableCard> messages;
    for (const auto& [card, position] : trick) {
        protocol::TableCard& message = *messages.Add();
        message.set_position(position.number());
        *message.mutable_card() = createProtoCard(card);
        if (position == winner) {
            message.set_highlight(true);
        }
    }
    return messages;
}

protocol::GamePlayer createProtoGamePlayer(const GamePlayer& player, Seat pos) {
    protocol::GamePlayer message;
    message.set_position(pos.number());
    message.set_playerid(player.playerId);
    message.set_screenname(player.userName);
    message.set_avatarurl(player.avatarURL);
    // A robot's hand is left out, so an empty list of cards means either a robot or a player who
    // holds none.
    if (!player.robot) {
        *message.mutable_cards() = getProtoCardList(player.cards);
    }
    return message;
}

List<protocol::GamePlayer> createProtoGamePlayerArray(const Match& match) {
    List<protocol::GamePlayer> messages;
    for (const Seat seat : ALL_SEATS) {
        // Empty seats are skipped, so the list can be shorter than the table. A player is to be
        // found by the position in the message, not by the index in the list.
        if (const auto& player = match.seatList.mainSeatList[seat]) {
            messages.Add(createProtoGamePlayer(*player, seat));
        }
    }
    return messages;
}

// Appends both seats of the team, `first` before its partner, or nothing when there is no team.
void addSeats(const std::optional<Partners>& team, google::protobuf::RepeatedField<int>& seats) {
    if (team) {
        seats.Add(team->first.number());
        seats.Add(team->second().number());
    }
}

protocol::MatchConfiguration createProtoMatchConfig(const MatchConfiguration& config) {
    protocol::MatchConfiguration message;
    // The trump suit and the contract are written independently: a suit without a contract value
    // fills only this part, and a contract without a suit only the next.
    if (const auto suit = config.trumpSuit()) {
        message.set_trumpsuit(static_cast<int>(*suit));
        addSeats(config.trumpPlayersPos, *message.mutable_trumpplayers());
    }
    // With a contract value both flags are written even when false; without one they stay absent,
    // and so do the seats below, whatever the configuration holds.
    if (config.contractValue) {
        message.set_contractvalue(*config.contractValue);
        message.set_allcardsastrump(config.allCardsTrump());
        message.set_allcardsnontrump(config.noCardsTrump());
        addSeats(config.contractPlayersPos, *message.mutable_contractplayers());
        if (config.coinchePlayerPos) {
            message.set_contrepos(config.coinchePlayerPos->number());
        }
        if (const auto seat = config.surcoinchePlayerPos()) {
            message.set_surcontrepos(seat->number());
        }
    }
    return message;
}

protocol::MatchScore createMatchScore(const Match& match) {
    using namespace MatchScoreHelper;
    // Announces count only once the eighth round is reached and `matchCreated` is false. Until
    // then their scores are a default `Scores`, while cards and belote are already reported as
    // they stand.
    const bool dealIsOver = match.currentRound == RoundType::ROUND_8 && !match.matchCreated;
    const Scores cards = getScoresFromCards(match);
    const Scores belote = getScoresFromBeloteRebelote(match);
    const Scores melds = dealIsOver ? getScoresFromAnnounces(match) : Scores();
    // Totals and finals get the same `melds` as the announce fields, so announces that are held
    // back are missing from them too.
    const Scores totals = getTotalScores(cards, belote, melds);
    const Scores finals = getFinalScores(cards, belote, melds, match);

    protocol::MatchScore message;
    // Cards, belote and announces are added up per team by `teamSum`; totals and finals are read
    // directly at the team's index.
    message.set_cardsscore0(teamSum(cards, TEAM_0));
    message.set_cardsscore1(teamSum(cards, TEAM_1));
    message.set_belotescore0(teamSum(belote, TEAM_0));
    message.set_belotescore1(teamSum(belote, TEAM_1));
    message.set_announcescore0(teamSum(melds, TEAM_0));
    message.set_announcescore1(teamSum(melds, TEAM_1));
    message.set_totalscore0(totals[TEAM_0]);
    message.set_totalscore1(totals[TEAM_1]);
    message.set_finalscore0(finals[TEAM_0]);
    message.set_finalscore1(finals[TEAM_1]);
    // The bonus field is absent rather than zero when no points are carried over.
    if (const int bonus = getBonusFromPriorMatch(match); bonus > 0) {
        message.set_drawbonusscore(bonus);
    }
    return message;
}

protocol::MatchHistory createMatchHistory(const MatchHistory& history) {
    protocol::MatchHistory message;
    for (const MatchScore& deal : history.scoreHistory) {
        protocol::MatchHistoryEntry& entry = *message.add_entry();
        // The entry has already been added, so the size counts it: the first deal gets 1, the
        // second 2.
        entry.set_roundid(message.entry_size());
        entry.set_accumulatedscore0(deal.accumulatedScoreByPosition[TEAM_0]);
        entry.set_accumulatedscore1(deal.accumulatedScoreByPosition[TEAM_1]);
    }
    return message;
}

} // namespace

// Builds the full snapshot that several responses carry. Parts that do not apply to the present
// round are left absent, such as the dealer when none is set or the tricks outside card play.
protocol::GameState createProtoGameStateMap(const Match& match) {
    protocol::GameState state;
    // `mutable_` creates the message at once, so it is present in the snapshot, without values,
    // even when the match has no such configuration.
    protocol::BeloteMatchConfiguration& game = *state.mutable_belotematchconfiguration();
    if (match.beloteMatchConfiguration) {
        game.set_belotevariant(static_cast<int>(match.beloteMatchConfiguration->beloteVariant));
        game.set_targetscore(match.beloteMatchConfiguration->targetScore);
    }
    *state.mutable_matchconfiguration() = createProtoMatchConfig(match.matchConfiguration);
    *state.mutable_gameplayers() = createProtoGamePlayerArray(match);
    state.set_currentround(static_cast<int>(match.currentRound));
    state.set_actionpos(match.actionPos.number());
    if (match.dealerPos) {
        state.set_dealerpos(match.dealerPos->number());
    }
    // The turned card is asked for only in the classic variant, and even there it may be missing;
    // both cases leave the field absent.
    if (const auto turnedCard = match.isClassic() ? match.getTrumpCard() : std::nullopt) {
        *state.mutable_trumpcard() = createProtoCard(*turnedCard);
    }
    // The trick on the table is sent without a winner; the previous one has its winner
    // highlighted. `getLastRound().value()` throws on an empty optional, so a round that enters
    // this branch must have a last round.
    if (isForPlayCards(match.currentRound) || match.currentRound == RoundType::END_MATCH) {
        *state.mutable_tablecards() =
            createProtoTrick(MatchHelper::getTableCardsFromCurrentRound(match));
        *state.mutable_lasttablecards() =
            createProtoTrick(MatchHelper::getTableCardsFromLastRound(match),
                             match.matchScore.getWinnerPosFromRound(match.getLastRound().value()));
    }
    return state;
}

Envelope createLobbyJoinedResponse() {
    Envelope envelope;
    envelope.mutable_lobbyjoinedresponse()->set_lobbyname("");
    return envelope;
}

// The snapshot is taken by value and moved into the envelope, so a temporary passed by the caller
// is not copied. The other functions that take a snapshot do the same.
Envelope createGameJoinedResponse(const std::string& playerId, protocol::GameState snapshot) {
    Envelope envelope;
    auto& response = *envelope.mutable_gamejoinedresponse();
    response.set_roomname("");
    response.set_playerjoinedid(playerId);
    *response.mutable_gamestate() = std::move(snapshot);
    return envelope;
}

Envelope createStartMatchResponse(protocol::GameState snapshot) {
    Envelope envelope;
    *envelope.mutable_startmatchresponse()->mutable_gamestate() = std::move(snapshot);
    return envelope;
}

Envelope createChangeRoundResponse(protocol::GameState snapshot) {
    Envelope envelope;
    *envelope.mutable_changeroundresponse()->mutable_gamestate() = std::move(snapshot);
    return envelope;
}

Envelope createChooseTrumpSuitResponse(protocol::GameState snapshot) {
    Envelope envelope;
    *envelope.mutable_choosetrumpresponse()->mutable_gamestate() = std::move(snapshot);
    return envelope;
}

// Round and seat come from the match, but the allowed cards come from the caller, who must work
// them out for that same turn. An empty list is sent as no cards.
Envelope createNotifyPlayerActionResponse(const Match& match, const CardList& allowedCards) {
    Envelope envelope;
    auto& response = *envelope.mutable_notifyplayeractionresponse();
    response.set_currentround(static_cast<int>(match.currentRound));
    response.set_actionpos(match.actionPos.number());
    *response.mutable_allowedcards() = getProtoCardList(allowedCards);
    return envelope;
}

Envelope createPassTurnResponse(Seat passedPosition) {
    Envelope envelope;
    envelope.mutable_passturnresponse()->set_passedpos(passedPosition.number());
    return envelope;
}

Envelope createChooseContractResponse(const Match& match) {
    const MatchConfiguration& config = match.matchConfiguration;
    Envelope envelope;
    auto& response = *envelope.mutable_choosecontractresponse();
    // Unlike the snapshot's configuration, this response writes seat and value even without a
    // contract, as -1 each. Only the first seat of the contract's team is named.
    response.set_contractpos(config.contractPlayersPos ? config.contractPlayersPos->first.number()
                                                       : NONE);
    response.set_contractvalue(config.contractValue.value_or(NONE));
    if (const auto suit = config.trumpSuit()) {
        response.set_trumpsuit(static_cast<int>(*suit));
    }
    // These flags are either true or absent.
    if (config.allCardsTrump()) {
        response.set_allcardsastrump(true);
    }
    if (config.noCardsTrump()) {
        response.set_allcardsnontrump(true);
    }
    // Here only the fact is sent, while the snapshot's configuration carries the seat of the
    // player.
    if (config.coinchePlayerPos) {
        response.set_contre(true);
    }
    if (config.surcoinchePlayerPos()) {
        response.set_surcontre(true);
    }
    return envelope;
}

// The one request among the responses built here; it carries the announce alone, without seat or
// cards.
Envelope createChooseAnnounceRequest(AnnounceMeld announceMeld) {
    Envelope envelope;
    envelope.mutable_chooseannouncerequest()->set_announce(announceMeld.protoAnnounce());
    return envelope;
}

Envelope createChooseAnnounceResponse(AnnounceMeld announceMeld, Seat announcePos,
                                      const CardList& announceCards, bool isWinner) {
    Envelope envelope;
    auto& response = *envelope.mutable_chooseannounceresponse();
    response.set_announce(announceMeld.protoAnnounce());
    response.set_announcepos(announcePos.number());
    // Without cards to show, `isWinner` is dropped along with them; with cards it is written even
    // when false.
    if (!announceCards.empty()) {
        *response.mutable_announcecards() = getProtoCardList(announceCards);
        response.set_iswinner(isWinner);
    }
    return envelope;
}

Envelope createPlayCardResponse(Card playedCard, Seat playedPos,
                                std::optional<BeloteMeld> announce) {
    Envelope envelope;
    auto& response = *envelope.mutable_playcardresponse();
    *response.mutable_playedcard() = createProtoCard(playedCard);
    response.set_playedpos(playedPos.number());
    // The field is present only when the card was played together with an announce.
    if (announce) {
        response.set_announce(announce->protoAnnounce);
    }
    return envelope;
}

// The score is worked out afresh from the match, whereas the history lists only the deals already
// stored in it.
Envelope createUpdateMatchScoreResponse(const Match& match) {
    Envelope envelope;
    auto& response = *envelope.mutable_updatematchscoreresponse();
    *response.mutable_matchscore() = createMatchScore(match);
    *response.mutable_matchhistory() = createMatchHistory(match.matchHistory);
    return envelope;
}

Envelope createEndMatchResponse(bool isCanceledMatch) {
    Envelope envelope;
    envelope.mutable_endmatchresponse()->set_canceledmatch(isCanceledMatch);
    return envelope;
}

Envelope createEndBeloteMatchResponse() {
    Envelope envelope;
    // The response has no content to set; the call is still needed, since it is what marks this
    // response as present in the envelope.
    envelope.mutable_endbelotematchresponse();
    return envelope;
}

} // namespace belote::BeloteProtocolHelper
