// The table: the felt, the panel of card values, and the marks of the dealer, the trump, the
// contract and the turn. Its mediator adds the seats, the cards and the popups to it.
#pragma once

#include "ui/base/BaseView.h"
#include "ui/base/Orientation.h"

#include <algorithm>

namespace belote {

class ITableView : public virtual IBaseView {
public:
    // The textures of the expanded hint panel.
    static constexpr const char* REGULAR_TIPS = "game_cardTips_regular";
    static constexpr const char* ALL_TRUMP_TIPS = "game_cardTips_ta";
    static constexpr const char* NO_TRUMP_TIPS = "game_cardTips_sa";

    virtual void setColorBackground(Color color) = 0;

    /// Shows the hint panel, hanging from that height.
    virtual void positionTips(double posY) = 0;
    virtual void addTrumpSuitTip(std::string_view suit, bool isMinimized) = 0;
    virtual void hideShowTips(bool hide) = 0;
    virtual void hideShowSuitTips(bool hide) = 0;

    /// Applies the expanded texture, and takes the trump tip away until the next is added.
    virtual void resetTips(bool isMinimized) = 0;

    /// Moves the whole table down.
    virtual void moveY(double offset) = 0;

    [[nodiscard]] virtual Image& tipsBkgImage() const = 0;
    virtual void setTipsBkgTexture(std::string texture) = 0;

    virtual void hideDealerIndicator() = 0;
    virtual void removeSuit() = 0;
    virtual void hideContractIndicator() = 0;
    virtual void hideTimer() = 0;
};

class TableView : public BaseView, public ITableView {
public:
    TableView();

    void setColorBackground(Color color) override { _background->color = color; }
    void positionTips(double posY) override;
    void addTrumpSuitTip(std::string_view suit, bool isMinimized) override;
    void hideShowTips(bool hide) override;
    void hideShowSuitTips(bool hide) override { _trumpTip->visible = _hasTrumpTip && !hide; }
    void resetTips(bool isMinimized) override;
    void moveY(double offset) override { y += offset; }
    [[nodiscard]] Image& tipsBkgImage() const override { return *_tips; }
    void setTipsBkgTexture(std::string texture) override { _tipsBkgTexture = std::move(texture); }
    void hideDealerIndicator() override { _dealer->visible = false; }
    void removeSuit() override { _suit->removeFromParent(); }
    void hideContractIndicator() override { _contract->visible = false; }
    void hideTimer() override { _timeBar->visible = false; }

    void positionDealerIndicator(Point pos, Orientation orientation);
    void positionSuitIndicator(Point pos, const std::string& playerColor, std::string_view suit);

    /// Against the suit indicator, which must be shown.
    void positionContractIndicator(Orientation orientation, std::string value);

    /// The bar only marks whose turn it is: it does not run down.
    void showTimer(Point position, double rotation);
    void updateGameId(Point pos, std::string gameId);

    [[nodiscard]] Rect dealerRectangle() const { return _dealer->bounds(); }
    [[nodiscard]] Rect timeBarRectangle() const { return _timeBar->bounds(); }
    /// Across the bar, however it is turned.
    [[nodiscard]] double timeBarThickness() const { return _timeBar->localBounds().height; }
    [[nodiscard]] Rect suitRectangle() const { return _suit->bounds(); }
    /// Where the hint panel is drawn, narrower than its picture; none while it is hidden.
    [[nodiscard]] std::optional<Rect> tipsRectangle() const;
    /// The player's suit indicator and contract indicator stand centred one over the other.
    [[nodiscard]] double bottomTrumpMarksWidth() const {
        return std::max(_suitWidth, _contract->width());
    }

private:
    [[nodiscard]] Point contractPlace(Orientation orientation) const;

    std::shared_ptr<Image> _background;
    std::shared_ptr<Image> _tips;
    std::shared_ptr<Image> _trumpTip;
    std::shared_ptr<Image> _dealer;
    std::shared_ptr<Sprite> _timeBar;
    std::shared_ptr<Sprite> _contract;
    std::shared_ptr<TextField> _contractValue;
    std::shared_ptr<Sprite> _suit = std::make_shared<Sprite>();
    double _suitWidth;
    std::shared_ptr<Label> _gameId;
    std::string _tipsBkgTexture = REGULAR_TIPS;
    std::string _tipsTexture = REGULAR_TIPS;
    bool _hasTrumpTip = false;
};

} // namespace belote
