// The base of every view: the scales of the layout, and the builders of pictures and labels.
#pragma once

#include "media/FontsManagerUtils.h"
#include "platform/controls/Label.h"
#include "platform/display/Button.h"

namespace belote {

using platform::Button;
using platform::Color;
using platform::DisplayObject;
using platform::Image;
using platform::Label;
using platform::Point;
using platform::Quad;
using platform::Rect;
using platform::Scale9Image;
using platform::Sprite;
using platform::TextField;

/// The root of the view interfaces, through which the abstract mediators know their views.
class IBaseView {
public:
    virtual ~IBaseView() = default;

    virtual void dispose() = 0;
};

/// Views are laid out in stage units. Gaps and text sizes are written in design points and go
/// through `points`; pictures are drawn at `pictureScale`. The scales are fixed at their first use.
class BaseView : public Sprite, public virtual IBaseView {
public:
    void dispose() override { Sprite::dispose(); }

    [[nodiscard]] static double currentStageWidth();
    [[nodiscard]] static double currentStageHeight();
    [[nodiscard]] static Point stageCentre();

    /// Stage units per design point.
    [[nodiscard]] static double drawScale();

    /// Design points per texture point, chosen by the screen's width in pixels.
    [[nodiscard]] static double percentDrawScale();

    [[nodiscard]] static double points(double designPoints) { return designPoints * drawScale(); }
    [[nodiscard]] static double pictureScale() { return drawScale() * percentDrawScale(); }

    /// The height that a screen taller than 9:16 has beyond the design's, in stage units, for a
    /// layout to share out; none on any other.
    [[nodiscard]] static double extraHeight();

    /// The atlases' texture of that name. It is shared by all views for the whole run.
    [[nodiscard]] static platform::TexturePtr tex(std::string_view name);

    // The builders name what they make after its texture. They serve every screen, since a name
    // is found whichever atlas holds it.
    [[nodiscard]] static std::shared_ptr<Image> gameImage(std::string_view texture,
                                                          double scale = pictureScale());
    [[nodiscard]] static std::shared_ptr<Button> gameButton(std::string_view upState,
                                                            double scale = pictureScale());
    [[nodiscard]] static std::shared_ptr<Scale9Image>
    gameScale9Image(std::string_view texture, Rect grid, double scale = pictureScale());

    /// A picture that covers the stage, centred on it.
    [[nodiscard]] static std::shared_ptr<Image> backgroundImage(std::string_view texture);

    /// The stage, less a margin on every side and the banner's strip at the bottom: where a panel,
    /// a popup or a menu may stand.
    [[nodiscard]] static Rect panelRoom(double bannerHeight = 0);

    /// The scale that brings something of that size within the room: 1 when it already fits,
    /// since nothing is ever enlarged.
    [[nodiscard]] static double fitScale(platform::Size size, platform::Size room);

    /// A black quad over the whole stage, which keeps touches from what lies beneath.
    [[nodiscard]] static std::shared_ptr<Quad> shade(double alpha);

    /// The size is in design points.
    [[nodiscard]] static std::shared_ptr<Label> label(std::string text, const char* font,
                                                      double size, Color color);

    /// Gives a picture another texture, and its name.
    static void setTexture(Image& image, std::string_view texture);
};

} // namespace belote
