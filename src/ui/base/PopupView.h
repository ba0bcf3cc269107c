// The base of every popup: a centred panel with a title block, a divider and a content area.
#pragma once

#include "ui/base/BaseView.h"

#include <vector>

namespace belote {

/// A popup is built in two phases. Each addition grows a running size; then `drawPopup`, called
/// once, places everything from top to bottom in a panel of that size. Font sizes are design
/// points.
class IPopupView : public virtual IBaseView {
public:
    static constexpr double TITLE_SIZE = 25;
    static constexpr double SUBTITLE_SIZE = 15;

    virtual void addTitle(std::string title, platform::HAlign position = platform::HAlign::LEFT,
                          double fontSize = TITLE_SIZE) = 0;
    virtual void addSubtitle(std::string subtitle, double fontSize = SUBTITLE_SIZE) = 0;
    virtual void addTitleDiv() = 0;
    virtual void addSimpleTextContent(std::string text) = 0;

    /// Each is called once, after its area has been filled.
    virtual void measureTitleContent() = 0;
    virtual void measureContent() = 0;

    /// Without the dark shade, what lies around the panel stays touchable.
    virtual void drawPopup(bool hasDarkBkg = true,
                           std::shared_ptr<Scale9Image> customBkg = nullptr) = 0;

    /// Where the panel may stand, the whole stage but its margins by default. A panel too large
    /// for it is drawn smaller. A popup at the bottom of its room, rather than centred, stands as
    /// close as it can to what lies beneath the room. Where the panel would lie over one of the
    /// boxes to keep clear of, its room ends at that box's edge, on that box's side of the room.
    /// To be set before anything is added, so that texts are laid out within the room's width.
    virtual void fitInto(Rect room, bool atBottom, std::vector<Rect> keepClearOf = {}) = 0;
};

class PopupView : public BaseView, public virtual IPopupView {
public:
    static constexpr Color TEXT_COLOR = 0x322B25;

    void addTitle(std::string title, platform::HAlign position = platform::HAlign::LEFT,
                  double fontSize = TITLE_SIZE) override;
    void addSubtitle(std::string subtitle, double fontSize = SUBTITLE_SIZE) override;
    void addTitleDiv() override;
    void addSimpleTextContent(std::string text) override;
    void measureTitleContent() override;
    void measureContent() override;
    void drawPopup(bool hasDarkBkg = true,
                   std::shared_ptr<Scale9Image> customBkg = nullptr) override;

    /// At the right of the title.
    [[nodiscard]] Sprite& titleContent() const { return *_titleContent; }
    [[nodiscard]] Sprite& content() const { return *_content; }

    /// The running width; the panel's once it is drawn.
    [[nodiscard]] double popupWidth() const { return _size.width; }

    /// The panel's top left corner, once it is drawn.
    [[nodiscard]] Point popupPosition() const { return _panel->position(); }

    /// What the panel's texts and controls stand on, once it is drawn.
    [[nodiscard]] const DisplayObject* panelBackdrop() const { return _backdrop.get(); }

    /// The widest that a text inside the panel may be.
    [[nodiscard]] double maxInnerWidth() const;

    void fitInto(Rect room, bool atBottom, std::vector<Rect> keepClearOf = {}) override;

    /// To be changed only before anything is added.
    double popupBorder = points(25);
    const double contentGap = points(5);

protected:
    static constexpr double DARK_SHADE = 0.7;
    /// For decisions, which the player takes by reading the hand under the shade.
    static constexpr double LIGHT_SHADE = 0.25;

    // To be changed only before the popup is drawn.
    double shadeAlpha = DARK_SHADE;
    /// The panel keeps to its room when this would take it out.
    Point panelCentre = stageCentre();

    /// A text in the popups' colour, wrapped within `maxWidth` and cut to its own size.
    [[nodiscard]] static std::shared_ptr<TextField>
    wrappedText(std::string text, double fontSize, double maxWidth,
                const char* font = FontName::CenturyGothic);

private:
    /// Shrinks a little rather than leave a word alone on a second line. Cut to its text, plus
    /// the margin.
    [[nodiscard]] std::shared_ptr<TextField> heading(std::string text, double fontSize,
                                                     double boxWidth, const char* font,
                                                     platform::Size margin) const;
    void placeElements();
    void placePanel();
    void placeWithin(Rect room);
    [[nodiscard]] double alignedX(const DisplayObject& element) const;

    platform::Size _size;
    Rect _room = panelRoom();
    std::vector<Rect> _keepClearOf;
    /// Texts are laid out as if the panel were this wide, which its room may make narrower.
    double _textWidth = currentStageWidth();
    platform::HAlign _titlePosition = platform::HAlign::CENTER;
    std::shared_ptr<TextField> _title;
    std::shared_ptr<TextField> _subtitle;
    std::shared_ptr<Image> _titleDiv;
    std::shared_ptr<Sprite> _titleContent = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> _content = std::make_shared<Sprite>();
    std::shared_ptr<Sprite> _panel = std::make_shared<Sprite>();
    std::shared_ptr<Scale9Image> _backdrop;
};

} // namespace belote
