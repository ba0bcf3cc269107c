// The speech balloon of a seat. It shows one message at a time, each for a fixed time.
#pragma once

#include "protocol/Forward.h"
#include "ui/base/BaseView.h"
#include "ui/base/Orientation.h"

namespace belote {

struct BalloonMessage {
    /// The name of a meld, of belote or of rebelote; a pass when there is no code.
    void addAnnounceText(std::optional<int> announce = {});
    void addCoincheSurcoincheText(bool isCoinche);
    void addAnnouncementCards(const std::vector<protocol::Card>& cards);
    void addContractSuit(std::string_view contractSaTa, std::optional<int> contractSuit);

    std::string text;
    /// Textures: the small cards under the text, and the picture before it.
    std::vector<std::string> cardPictures;
    std::optional<std::string> suitPicture;
    /// The meld is crossed out.
    bool hasLost = false;
};

/// Its position is that of its tail's side: the middle of its top edge at the top seat, else the
/// lower corner that is nearest to the speaker.
class PlayerBalloonDisplay : public BaseView {
public:
    explicit PlayerBalloonDisplay(Orientation orientation);

    /// Shows the message now, or else when the one on show has had its time. Only one message
    /// waits: a further one cuts short the one on show.
    void showBalloon(BalloonMessage message);

    void dispose() override;

private:
    void show(const BalloonMessage& message);
    void endShown();
    void draw(const BalloonMessage& message);
    [[nodiscard]] Point tailPoint(platform::Size size) const;

    Orientation _orientation;
    std::optional<BalloonMessage> _waiting;
    /// Runs while a message is on show.
    platform::Handle _timer;
};

} // namespace belote
