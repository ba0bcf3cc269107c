// The bridge from the engine's state to the protocol's messages: one builder for each response.
#pragma once

#include "engine/BeloteMeld.h"
#include "engine/Match.h"
#include "protocol/Messages.h"

namespace belote::BeloteProtocolHelper {

using Envelope = protocol::BeloteCommandDescriptor;

/// The table as the player may see it: the computer players' hands are left out.
[[nodiscard]] protocol::GameState createProtoGameStateMap(const gameState::Match& match);

[[nodiscard]] Envelope createLobbyJoinedResponse();
[[nodiscard]] Envelope createGameJoinedResponse(const std::string& playerId,
                                                protocol::GameState snapshot);
[[nodiscard]] Envelope createStartMatchResponse(protocol::GameState snapshot);
[[nodiscard]] Envelope createChangeRoundResponse(protocol::GameState snapshot);
[[nodiscard]] Envelope createChooseTrumpSuitResponse(protocol::GameState snapshot);
[[nodiscard]] Envelope createNotifyPlayerActionResponse(const gameState::Match& match,
                                                        const gameState::CardList& allowedCards);
[[nodiscard]] Envelope createPassTurnResponse(gameState::Seat passedPosition);

/// The whole standing contract, whatever call came last.
[[nodiscard]] Envelope createChooseContractResponse(const gameState::Match& match);

/// The offer of a meld to the player.
[[nodiscard]] Envelope createChooseAnnounceRequest(gameState::AnnounceMeld announceMeld);

/// A meld that is declared or, when its cards are given, shown.
[[nodiscard]] Envelope createChooseAnnounceResponse(gameState::AnnounceMeld announceMeld,
                                                    gameState::Seat announcePos,
                                                    const gameState::CardList& announceCards = {},
                                                    bool isWinner = false);
[[nodiscard]] Envelope createPlayCardResponse(gameState::Card playedCard, gameState::Seat playedPos,
                                              std::optional<gameState::BeloteMeld> announce);

/// Provisional until the eighth trick: without melds and without the last trick's bonus.
[[nodiscard]] Envelope createUpdateMatchScoreResponse(const gameState::Match& match);
[[nodiscard]] Envelope createEndMatchResponse(bool isCanceledMatch);
[[nodiscard]] Envelope createEndBeloteMatchResponse();

} // namespace belote::BeloteProtocolHelper
