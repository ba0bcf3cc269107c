// The result of a deal: the two teams' points side by side, and a countdown to the next deal.
#pragma once

#include "ui/base/PopupView.h"
#include "ui/results/ScoreListDisplay.h"

namespace belote {

/// The content is stacked from top to bottom in the order of these calls.
class IEndMatchPopupView : public virtual IPopupView {
public:
    virtual void addTitleContent(std::string title, std::string subtitle) = 0;

    /// The heads of the columns, over the textures of the teams' lines.
    virtual void addTeamInfo(std::string_view ourTeam, std::string_view theirTeam) = 0;
    virtual void addContractInfo(bool playerHasContract, std::string value,
                                 std::string_view trumpTexture, bool hasCoinche,
                                 bool hasSurcoinche) = 0;
    virtual void addScores(const std::vector<ScoreItem>& items) = 0;
    virtual void addScoreTotal(std::string ourScore, std::string theirScore) = 0;

    /// Lays the texture over one team's scores and total.
    virtual void setMatchWinner(std::string_view winnerTexture, bool playerTeamWinner) = 0;
    virtual void addNextRoundCoutdown(std::string text) = 0;
    virtual void updateCountDown(int seconds) = 0;
    virtual void showPopup() = 0;
};

class EndMatchPopupView : public PopupView, public IEndMatchPopupView {
public:
    void addTitleContent(std::string title, std::string subtitle) override;
    void addTeamInfo(std::string_view ourTeam, std::string_view theirTeam) override;
    void addContractInfo(bool playerHasContract, std::string value, std::string_view trumpTexture,
                         bool hasCoinche, bool hasSurcoinche) override;
    void addScores(const std::vector<ScoreItem>& items) override;
    void addScoreTotal(std::string ourScore, std::string theirScore) override;
    void setMatchWinner(std::string_view winnerTexture, bool playerTeamWinner) override;
    void addNextRoundCoutdown(std::string text) override;
    void updateCountDown(int seconds) override;
    void showPopup() override;

private:
    /// Puts the item under those before it, centred on `middleX`, and gives its bounds.
    Rect append(std::shared_ptr<DisplayObject> item, double middleX);

    ScoreColumns _columns;
    /// Where the next item begins.
    double _nextY = 0;
    double _scoresTop = 0;
    std::shared_ptr<Label> _countdown;
};

} // namespace belote
