/*
 * Shows a modal dialog on the display's native layer: a shade over the whole screen and a centred
 * panel of stacked rows. `open` closes what was showing, builds the new view and captures the
 * keys. Buttons and the back key both go through `closingThen`, so they end the dialog in the same
 * way. `_view` and `_listeners` describe one dialog together, and `close` empties both.
 */
#include "platform/extensions/standins/StandInDialog.h"

#include "platform/display/Button.h"
#include "platform/display/Display.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace platform {
namespace {

/// The panel is laid out for a screen of this size, then scaled to the real one.
constexpr Size DESIGN_SCREEN{360, 560};
constexpr double PANEL_WIDTH = 300;
constexpr double MARGIN = 20;
constexpr double GAP = 8;
constexpr double ROW_WIDTH = PANEL_WIDTH - 2 * MARGIN;
constexpr Size CAPTION_BOX{ROW_WIDTH, 14};
constexpr Size TITLE_BOX{ROW_WIDTH, 28};
constexpr Size MESSAGE_BOX{ROW_WIDTH, 72};
constexpr Size BUTTON_SIZE{ROW_WIDTH, 42};

constexpr double CAPTION_SIZE = 10;
constexpr double TITLE_SIZE = 20;
constexpr double TEXT_SIZE = 14;

constexpr double SHADE_ALPHA = 0.6;
constexpr Color PAPER = 0xFAFAFA;
constexpr Color MUTED = 0x607D8B;
constexpr Color ACCENT = 0x1565C0;
constexpr Color PALE = 0xE3E8EB;

TexturePtr flatTexture(Size size, Color color) {
    Bitmap bitmap(static_cast<int>(size.width), static_cast<int>(size.height));
    // The colour is 0xRRGGBB and each cast keeps the lowest byte, so 0x1565C0 becomes the bytes
    // 15, 65, C0 and then FF for full opacity.
    const std::array<std::uint8_t, Bitmap::BYTES_PER_PIXEL> pixel{
        static_cast<std::uint8_t>(color >> 16U), static_cast<std::uint8_t>(color >> 8U),
        static_cast<std::uint8_t>(color), 0xFF};
    for (std::size_t index = 0; index < bitmap.pixels.size(); ++index) {
        bitmap.pixels[index] = pixel[index % pixel.size()];
    }
    return Texture::fromBitmap(std::move(bitmap));
}

std::shared_ptr<Button> makeButton(const StandInDialog::Choice& choice, bool highlighted) {
    auto button = std::make_shared<Button>(flatTexture(BUTTON_SIZE, highlighted ? ACCENT : PALE));
    button->name = choice.name;
    button->setText(choice.label, StandInDialog::textFormat(
                                      TEXT_SIZE, highlighted ? WHITE : StandInDialog::NIGHT, true));
    return button;
}

} // namespace

void StandInDialog::open(const Content& content) {
    close();
    Stage& layer = Display::current().nativeLayer();
    const Size screen = layer.size;
    _view = layer.add<Sprite>();
    _view->name = content.name;

    const auto shade =
        _view->add<Quad>(screen.width, screen.height, content.opaque ? NIGHT : BLACK);
    shade->alpha = content.opaque ? 1 : SHADE_ALPHA;

    const auto panel = _view->addChild(buildPanel(content));
    // The smaller ratio keeps the whole panel on the screen: a layer of 720 by 1280 gives 2 and
    // about 2.29, so the panel is drawn at twice its size.
    panel->setScale(
        std::min(screen.width / DESIGN_SCREEN.width, screen.height / DESIGN_SCREEN.height));
    panel->centreOn(layer.area().centre());

    // The capture takes every key, so one other than BACK is dropped here and does not reach
    // `keyPressed`.
    _listeners.push_back(
        Runtime::current().captureKeys([back = closingThen(content.onBack)](Key key) {
            if (key == Key::BACK) {
                back();
            }
        }));
}

void StandInDialog::close() {
    _listeners.clear();
    // `_view` is null before the sprite leaves its parent, so `isOpen` is already false by then
    // and a second `close` does nothing.
    if (const auto view = std::exchange(_view, nullptr)) {
        view->removeFromParent();
    }
}

std::shared_ptr<Sprite> StandInDialog::buildPanel(const Content& content) {
    auto panel = std::make_shared<Sprite>();
    // The height is known only once the rows are stacked, but the paper must be added first to lie
    // behind them.
    const auto paper = panel->add<Quad>(PANEL_WIDTH, 0, PAPER);
    double y = MARGIN;
    const auto stack = [&y](DisplayObject& row) {
        row.setPosition({MARGIN, y});
        y += row.height() + GAP;
    };

    stack(*panel->add<TextField>(CAPTION_BOX, "SIMULATION", textFormat(CAPTION_SIZE, MUTED, true)));
    stack(*panel->add<TextField>(TITLE_BOX, content.title, textFormat(TITLE_SIZE, NIGHT, true)));
    stack(*panel->add<TextField>(MESSAGE_BOX, content.message, textFormat(TEXT_SIZE, NIGHT)));
    for (const Choice& choice : content.choices) {
        // Comparing addresses picks out the first choice, which works only while the loop takes
        // the choices by reference.
        const auto button = panel->addChild(makeButton(choice, &choice == content.choices.data()));
        _listeners.push_back(button->triggered.connect(closingThen(choice.action)));
        stack(*button);
    }
    // The last row's gap gives way to the margin. With rows as high as their boxes and two
    // choices, `y` ends at 258 and the paper is 270 high.
    paper->setHeight(y - GAP + MARGIN);
    return panel;
}

std::function<void()> StandInDialog::closingThen(std::function<void()> action) {
    return [this, action = std::move(action)] {
        // Closing comes first so that an action may open this dialog again without having its new
        // view closed.
        close();
        action();
    };
}

} // namespace platform
