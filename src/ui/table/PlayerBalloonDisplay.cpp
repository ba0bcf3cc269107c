/*
 * Builds the content of a seat's balloon and draws it afresh for each message. The add methods
 * fill a BalloonMessage with texts and texture names; showBalloon then either shows it or keeps it
 * in the single waiting slot. A running timer means that a message is on show, and endShown,
 * called by the timer or early by showBalloon, clears the drawing and brings in the waiting
 * message.
 */
#include "ui/table/PlayerBalloonDisplay.h"

#include "media/LocaleManager.h"
#include "model/PlayerCard.h"
#include "platform/runtime/Runtime.h"
#include "ui/base/GameWords.h"

namespace belote {
namespace {

using namespace std::chrono_literals;

constexpr platform::Duration TEXT_TIME = 2s;
constexpr platform::Duration PICTURE_TIME = 5s;

constexpr PerSide<const char*> BACKGROUNDS{{"game_player_balloon_bottom",
                                            "game_player_balloon_left", "game_player_balloon_top",
                                            "game_player_balloon_right"}};
constexpr Rect BACKGROUND_GRID{20, 30, 110, 30};

// Design points.
constexpr double TEXT_SIZE = 18;
constexpr double PADDING = 10;
constexpr double GAP = 5;
/// The tail takes a strip of the background, so the content stands off its centre.
constexpr double SHIFT_UNDER_TAIL = 3;
constexpr double SHIFT_OVER_TAIL = -5;
// Over a meld's cards, the text stands this far from the background's top: under the tail of
// the top seat's balloon, and near the top of the others, whose tail is below.
constexpr double MELD_TEXT_UNDER_TAIL = 10;
constexpr double MELD_TEXT_OVER_TAIL = 2;
/// Between a meld's text and its cards.
constexpr double MELD_CARDS_GAP = 3;
/// What the cards add to the height of the content, besides their own.
constexpr double MELD_EXTRA_HEIGHT = 5;

/// The pictures side by side, then the label if there is one, all centred on one line.
std::shared_ptr<Sprite> rowOf(const std::vector<std::string>& pictures,
                              const std::shared_ptr<Label>& label = nullptr) {
    auto row = std::make_shared<Sprite>();
    for (const std::string& picture : pictures) {
        row->addChild(BaseView::gameImage(picture));
    }
    if (label) {
        row->addChild(label);
    }
    // Items straddle y = 0, so different heights share one middle line. With a gap of 5, a picture
    // 20 wide puts the label at x = 25; no gap follows the last item.
    double x = 0;
    for (const auto& item : row->children()) {
        item->setPosition({x, -item->height() / 2});
        x += item->width() + BaseView::points(GAP);
    }
    return row;
}

std::shared_ptr<Label> textOf(const BalloonMessage& message) {
    return BaseView::label(message.text, FontName::CenturyGothic, TEXT_SIZE, platform::BLACK);
}

} // namespace

void BalloonMessage::addAnnounceText(std::optional<int> announce) {
    text = announce ? PlayerAnnouncements::getInstance().getAnnounce(*announce)
                    : LocaleManager::getString("player_balloon_skip_label");
}

void BalloonMessage::addCoincheSurcoincheText(bool isCoinche) {
    text = LocaleManager::getString(isCoinche ? "game_option_menu_coinche"
                                              : "player_balloon_surcoinche_label");
}

void BalloonMessage::addAnnouncementCards(const std::vector<protocol::Card>& cards) {
    for (const protocol::Card& card : cards) {
        cardPictures.push_back("announcement_minicard_" +
                               PlayerCard::getInstance().getCardSuit(card.suit()) + "_" +
                               PlayerCard::getInstance().getCardRank(card.rank()));
    }
}

void BalloonMessage::addContractSuit(std::string_view contractSaTa,
                                     std::optional<int> contractSuit) {
    // A non-empty contractSaTa takes precedence over the suit. With neither, suitPicture stays
    // empty and the text stands alone.
    if (!contractSaTa.empty()) {
        suitPicture = trumpIcon(contractSaTa);
    } else if (contractSuit) {
        suitPicture = trumpIcon(PlayerCard::getInstance().getCardSuit(*contractSuit));
    }
}

PlayerBalloonDisplay::PlayerBalloonDisplay(Orientation orientation) : _orientation(orientation) {
    // It may stand over a card or a popup's button, which must still answer.
    touchable = false;
}

void PlayerBalloonDisplay::showBalloon(BalloonMessage message) {
    // With A on show and B waiting, the arrival of C ends A and shows B. That starts the timer
    // again, so the test below sends C to the waiting slot.
    if (_waiting) {
        endShown();
    }
    if (_timer.active()) {
        _waiting = std::move(message);
    } else {
        show(message);
    }
}

void PlayerBalloonDisplay::dispose() {
    // The timer's callback uses this object, so it must not fire after disposal.
    _timer.cancel();
    BaseView::dispose();
}

void PlayerBalloonDisplay::show(const BalloonMessage& message) {
    // Drawing only adds children, so the balloon must be empty by now; endShown sees to that
    // between messages.
    draw(message);
    const bool hasPictures = message.suitPicture || !message.cardPictures.empty();
    _timer = platform::Runtime::current().timers.after(hasPictures ? PICTURE_TIME : TEXT_TIME,
                                                       [this] { endShown(); });
}

void PlayerBalloonDisplay::endShown() {
    // Needed when showBalloon cuts a message short, while its timer is still running.
    _timer.cancel();
    removeChildren();
    // The slot is emptied before the message is shown, so it is free for the next arrival.
    if (auto next = std::exchange(_waiting, std::nullopt)) {
        show(*next);
    }
}

void PlayerBalloonDisplay::draw(const BalloonMessage& message) {
    const auto background = addChild(gameScale9Image(BACKGROUNDS[_orientation], BACKGROUND_GRID));
    const auto line = addChild(message.suitPicture ? rowOf({*message.suitPicture}, textOf(message))
                                                   : rowOf({}, textOf(message)));
    std::shared_ptr<Sprite> cards;
    platform::Size content{line->width(), line->height()};
    if (!message.cardPictures.empty()) {
        cards = addChild(rowOf(message.cardPictures));
        // Cards widen the content only if they are wider than the text, but always add height: a
        // 60 by 20 line over 100 by 30 cards, with an extra of 5, gives 100 by 55.
        content = {std::max(content.width, cards->width()),
                   content.height + cards->height() + points(MELD_EXTRA_HEIGHT)};
    }
    // The background grows but never shrinks below its texture: content 200 by 20 with padding 10
    // on a 150 by 90 background gives 220 by 90.
    const platform::Size size{std::max(content.width + 2 * points(PADDING), background->width()),
                              std::max(content.height + 2 * points(PADDING), background->height())};
    background->setSize(size.width, size.height);
    // The pivot depends on the final size, and keeps the tail in place however large the balloon
    // is.
    pivot = tailPoint(size);

    const bool underTail = _orientation == Orientation::TOP;
    const Point centre{size.width / 2,
                       size.height / 2 + points(underTail ? SHIFT_UNDER_TAIL : SHIFT_OVER_TAIL)};
    if (cards) {
        // A meld is stacked down from the top instead of centred. With a text 20 high, the top
        // seat has text from 10 to 30 and cards from 33; the others have text from 2 to 22 and
        // cards from 25.
        const double textTop = points(underTail ? MELD_TEXT_UNDER_TAIL : MELD_TEXT_OVER_TAIL);
        line->centreOn({centre.x, textTop + line->height() / 2});
        cards->centreOn(
            {centre.x, line->bounds().bottom() + points(MELD_CARDS_GAP) + cards->height() / 2});
    } else {
        line->centreOn(centre);
    }
    // Added last, so that it lies over the text and cards.
    if (message.hasLost) {
        addChild(gameImage("announcement_loser"))->centreOn(centre);
    }
}

Point PlayerBalloonDisplay::tailPoint(platform::Size size) const {
    // For a 220 by 90 balloon the point is (110, 0) at the top seat, (0, 90) at the left, and
    // (220, 90) at both the right and the bottom.
    if (_orientation == Orientation::TOP) {
        return {size.width / 2, 0};
    }
    return {_orientation == Orientation::LEFT ? 0 : size.width, size.height};
}

} // namespace belote
