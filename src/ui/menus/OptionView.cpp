/*
 * Builds the in-game options menu from top to bottom and updates its seats, team colours and
 * choices afterwards. Each section places its controls at the running height _posY and then moves
 * it past them, so the order of the calls in init is the order on the screen. The panel behind
 * them is added first but sized last, when the total height is known. The variant comes from the
 * injected user actions data, so wire has to run before init, and init before any accessor or
 * update is used.
 */
#include "ui/menus/OptionView.h"

#include "media/LocaleManager.h"
#include "model/TableModels.h"
#include "ui/base/Avatar.h"

#include <array>

namespace belote {
namespace {

using platform::BLACK;

constexpr double SHADE_ALPHA = 0.5;
// The middle part of the panel picture, which stretches with the panel while the corners keep
// their shape.
constexpr Rect PANEL_GRID{50, 50, 100, 100};
constexpr double DIVIDER_STRETCH = 1.5;
constexpr double PRESSED_SCALE = 0.8;
constexpr Color POSITION_COLOR = 0x808080;

// Design points.
constexpr double TITLE_SIZE = 36;
constexpr double TEXT_SIZE = 18;
constexpr double SEAT_TEXT_SIZE = 12;

// Texture points.
constexpr double ABANDON_TEXT_SIZE = 25;

// The order is that of the buttons in _speeds, from which slowSpeed, normalSpeed and fastSpeed
// pick by index.
constexpr std::array SPEED_KEYS{"game_option_menu_speed_slow", "game_option_menu_speed_medium",
                                "game_option_menu_speed_fast"};
// Also matched by index: the first picture belongs to bkgRedOption, the second to bkgBlueOption
// and the third to bkgGreenOption.
constexpr std::array COLOR_PICTURES{"options_bkgtype_velvet_01", "options_bkgtype_velvet_02",
                                    "options_bkgtype_velvet_03"};

std::string text(std::string_view key) {
    return LocaleManager::getString(key);
}

// Joins translated words into the heading. The classic variant gives the belote and classic words
// alone, the coinche variant gives its own word and the announce word, and any other value gives
// belote, classic and announce.
std::string variantName(protocol::BeloteVariant variant) {
    const std::string game = variant == protocol::COINCHE ? text("game_option_menu_coinche")
                                                          : text("game_option_menu_belote") + " " +
                                                                text("game_option_menu_classic");
    return variant == protocol::CLASSIC ? game : game + " " + text("game_option_menu_announce");
}

// The kind is a template parameter because the hint box is a plain SkinnedButton, while the sound,
// speed and colour buttons are ToggleButtons.
template <class SkinnedKind>
std::shared_ptr<SkinnedKind> skinnedButton(const char* skin, const char* selectedSkin) {
    auto button = std::make_shared<SkinnedKind>(BaseView::tex(skin), BaseView::tex(selectedSkin));
    button->name = skin;
    button->setScale(BaseView::pictureScale());
    return button;
}

// Measured on the placeholder picture, so the seats can be laid out before any player's avatar is
// known.
double avatarSide() {
    return BaseView::tex("avatar_noPicture")->size.height * BaseView::pictureScale();
}

// Measured on a tall letter and one that reaches below the line, so the height does not depend on
// the name shown.
double seatLineHeight() {
    return BaseView::label("Wg", FontName::CenturyGothic, SEAT_TEXT_SIZE, BLACK)->height();
}

/// A line of text centred under an avatar whose top left corner is the origin.
std::shared_ptr<Label> seatLine(std::string content, Color color, double width, double top) {
    auto line = BaseView::label(std::move(content), FontName::CenturyGothic, SEAT_TEXT_SIZE, color);
    // The width comes before the centring. Callers pass slightly more than the avatar's side, and
    // the line then sticks out evenly on both sides.
    line->setWidth(width);
    line->centreOn({avatarSide() / 2, top + seatLineHeight() / 2});
    return line;
}

} // namespace

void OptionView::wire(platform::Wiring& wiring) {
    wiring.inject(_userActionsData);
}

void OptionView::init() {
    addChild(shade(SHADE_ALPHA));
    // Added before the sections so that it lies behind them; its size has to wait until they have
    // moved _posY.
    const auto panel = addChild(gameScale9Image("popup_bkg", PANEL_GRID));

    _posY = _bkgBorder;
    addTitleRow();
    constexpr std::array SECTIONS{&OptionView::addTeams, &OptionView::addSpeeds,
                                  &OptionView::addColors, &OptionView::addHintRow,
                                  &OptionView::addAbandonButton};
    // A tall screen's room goes between the sections, so that the menu stays as tall as the screen.
    const double spread = extraHeight() / SECTIONS.size();
    for (const auto addSection : SECTIONS) {
        _posY += spread;
        addDivider();
        (this->*addSection)();
    }

    // The panel's edge lies this far from the stage's sides. With a border of 70, a gap of 10 and
    // _posY at 900, the margin is 20 and the height 930, so the panel reaches from 20 to 950.
    const double margin = 2 * _contentGap;
    panel->setPosition({margin, margin});
    panel->setSize(currentStageWidth() - 2 * margin, _posY + _bkgBorder - 2 * margin);
}

void OptionView::addPlayerStats(Sprite& container, const std::string& playerName,
                                const std::string& avatarUrl) {
    // Emptying the seat first lets a player be replaced by another. The line naming the position
    // lives in the seat's parent and therefore stays.
    container.removeChildren();
    container.addChild(avatarPicture(playerName, avatarUrl));
    container.addChild(seatLine(playerName, BLACK, avatarSide() + _contentGap, avatarSide()));
}

// Each colour is the ending of a texture name, as "red" is in addTeams, so it must be one for
// which a bar picture exists.
void OptionView::updateColorIndicator(const std::string& ourColor, const std::string& theirColor) {
    setTexture(*_ourColorIndicator, "options_teamColorBar_" + ourColor);
    setTexture(*_theirColorIndicator, "options_teamColorBar_" + theirColor);
}

// Leaves none of the row selected; the new choice has to be selected after this call.
void OptionView::deselect(const Choices& choices) {
    for (const auto& button : choices) {
        button->setSelected(false);
    }
}

void OptionView::addTitleRow() {
    _closeButton = gameButton("options_btnClose");
    _helpButton = gameButton("options_btnHelp");
    _closeButton->scaleWhenDown = _helpButton->scaleWhenDown = PRESSED_SCALE;
    _audioButton = skinnedButton<ToggleButton>("options_btnsound_on", "options_btnsound_off");

    // The row is filled from the right edge towards the left: close, help, then sound.
    double right = currentStageWidth() - _bkgBorder;
    // The list needs a single element type, hence the conversion of the sound button's pointer.
    for (const auto& button : {_closeButton, _helpButton, std::shared_ptr<Button>(_audioButton)}) {
        addChild(button)->setPosition({right - button->width(), _posY});
        right = button->x - _contentGap;
    }

    const double rowHeight = _closeButton->height();
    const auto title =
        addChild(label(text("game_option_menu_title"), FontName::Bellerrose, TITLE_SIZE, BLACK));
    // After the loop, right already lies one gap left of the sound button. With right at 400, a
    // gap of 10 and a border of 70, the title gets 320 and ends at 390.
    title->setWidth(right - _contentGap - _bkgBorder);
    title->setPosition({_bkgBorder, _posY + (rowHeight - title->height()) / 2});
    _posY += rowHeight + _contentGap;
}

void OptionView::addTeams() {
    addHeading(variantName(_userActionsData->beloteVariantJoined));

    // On a narrow screen the bars are shortened to leave the versus picture room between the
    // teams, and the seats are made smaller to stand on them.
    const auto versus = gameImage("options_team_versus");
    // Both bars start with the red picture, which updateColorIndicator replaces.
    _ourColorIndicator = addChild(gameImage("options_teamColorBar_red"));
    _theirColorIndicator = addChild(gameImage("options_teamColorBar_red"));
    // With an inner width of 500, a versus picture of 100 and a gap of 10, a bar may be at most
    // 190 wide. A narrower bar keeps its own width.
    const double barWidth =
        std::min(_ourColorIndicator->width(), (innerWidth() - versus->width()) / 2 - _contentGap);
    // Two seats and a gap must fit on one bar. For a bar of 190 and avatars of 100 the scale is
    // 0.9, so two seats of 90 leave 10 between them. Seats are never enlarged.
    const double seatScale = std::min(1.0, (barWidth - _contentGap) / (2 * avatarSide()));
    const double seatSide = avatarSide() * seatScale;
    for (Image* bar : {_ourColorIndicator.get(), _theirColorIndicator.get()}) {
        bar->setWidth(barWidth);
    }
    _ourColorIndicator->setPosition({_bkgBorder, _posY});
    _theirColorIndicator->setPosition({_bkgBorder + innerWidth() - barWidth, _posY});
    _posY += _ourColorIndicator->height() + _contentGap;

    // Read only now, since the seats are aligned to the bars' final positions and widths.
    const Rect ours = _ourColorIndicator->bounds();
    const Rect theirs = _theirColorIndicator->bounds();
    // Players facing each other are partners, so bottom and top share our bar while left and right
    // share theirs.
    _bottomPlayer = addSeat(ours.x, seatScale, "game_option_menu_your_player");
    _topPlayer = addSeat(ours.right() - seatSide, seatScale, "game_option_menu_top_player");
    _leftPlayer = addSeat(theirs.x, seatScale, "game_option_menu_left_player");
    _rightPlayer = addSeat(theirs.right() - seatSide, seatScale, "game_option_menu_right_player");
    addChild(versus)->centreOn({stageCentre().x, _posY + seatSide / 2});
    // A seat is an avatar with two lines below it, the name and the position, all drawn at the
    // seat's scale.
    _posY += (avatarSide() + 2 * seatLineHeight()) * seatScale + _contentGap;
}

void OptionView::addSpeeds() {
    _speeds = addChoices("game_option_menu_speed_title", "options_speed_btn_on",
                         "options_speed_btn_selected");
    for (std::size_t index = 0; index < _speeds.size(); ++index) {
        _speeds[index]->setText(text(SPEED_KEYS[index]),
                                {FontName::CenturyGothic, TEXT_SIZE / percentDrawScale(), BLACK});
    }
}

void OptionView::addColors() {
    _colors =
        addChoices("game_option_menu_background", "options_bkgtype_on", "options_bkgtype_selected");
    for (std::size_t index = 0; index < _colors.size(); ++index) {
        ToggleButton& button = *_colors[index];
        // A scale of 1 keeps these buttons from shrinking while pressed.
        button.scaleWhenDown = 1;
        // The picture is a child of a button that is already scaled, so it gets a scale of 1 and
        // is centred in the button's own coordinates.
        button.addChild(gameImage(COLOR_PICTURES[index], 1))
            ->centreOn(button.localBounds().centre());
    }
}

void OptionView::addHintRow() {
    _posY += _contentGap;
    _showCardHints = addChild(skinnedButton<SkinnedButton>("options_showTips_check_unselected",
                                                           "options_showTips_check_selected"));
    _showCardHints->setPosition({_bkgBorder, _posY});
    // The caption and the next height both follow from the box, whose bounds are taken after it
    // has been placed.
    const Rect box = _showCardHints->bounds();
    const auto caption = addChild(
        label(text("game_option_menu_toggle_hint"), FontName::CenturyGothic, TEXT_SIZE, BLACK));
    caption->setPosition({box.right() + 2 * _contentGap, box.centre().y - caption->height() / 2});
    _posY = box.bottom() + _contentGap;
}

void OptionView::addAbandonButton() {
    // One more gap on top of the one that the divider leaves below itself, as in the hint row.
    _posY += _contentGap;
    _abandonGameButton = addChild(gameButton("options_quitGame_btn"));
    _abandonGameButton->scaleWhenDown = PRESSED_SCALE;
    _abandonGameButton->setText(text("game_option_menu_abandon_game"),
                                {FontName::CenturyGothic, ABANDON_TEXT_SIZE, BLACK, true});
    _abandonGameButton->setPosition({stageCentre().x - _abandonGameButton->width() / 2, _posY});
    _posY += _abandonGameButton->height() + _contentGap;
}

void OptionView::addDivider() {
    const auto divider = addChild(gameImage("popup_div"));
    // Stretched before its height is read, so that the running height includes the thicker line.
    divider->scaleY *= DIVIDER_STRETCH;
    divider->setWidth(innerWidth());
    divider->setPosition({_bkgBorder, _posY + _contentGap});
    _posY += divider->height() + 2 * _contentGap;
}

// Takes text that is already translated. Inside this method the parameter hides the helper of the
// same name.
void OptionView::addHeading(std::string text) {
    const auto heading =
        addChild(label(std::move(text), FontName::CenturyGothic, TEXT_SIZE, BLACK));
    heading->setWidth(innerWidth());
    heading->setPosition({_bkgBorder, _posY});
    _posY += heading->height() + _contentGap;
}

OptionView::Choices OptionView::addChoices(const char* titleKey, const char* skin,
                                           const char* selectedSkin) {
    addHeading(text(titleKey));
    Choices choices;
    double left = _bkgBorder;
    for (auto& button : choices) {
        button = addChild(skinnedButton<ToggleButton>(skin, selectedSkin));
        // Where three would not fit side by side with a gap between them, they are made smaller.
        const auto count = static_cast<double>(choices.size());
        // For an inner width of 500 and a gap of 10, three buttons may be 160 wide each.
        const double fits = (innerWidth() - (count - 1) * _contentGap) / count;
        button->setScale(button->scaleX * std::min(1.0, fits / button->width()));
        button->setPosition({left, _posY});
        // The first button touches the left border and the last one the right. With an inner width
        // of 500 and buttons of 160 the step is 170, so a border of 70 puts them at 70, 240 and
        // 410, and the last ends at 570.
        left += (innerWidth() - button->width()) / (count - 1);
    }
    _posY += choices.front()->height() + _contentGap;
    return choices;
}

// The outer sprite carries the place, the scale and the position line. The inner one is returned,
// so addPlayerStats can empty and refill it without touching these.
std::shared_ptr<Sprite> OptionView::addSeat(double left, double scale, const char* positionKey) {
    const auto place = add<Sprite>();
    place->setPosition({left, _posY});
    place->setScale(scale);
    place->addChild(seatLine(text(positionKey), POSITION_COLOR, avatarSide() + _contentGap,
                             avatarSide() + seatLineHeight()));
    auto seat = place->add<Sprite>();
    addPlayerStats(*seat, "", "");
    return seat;
}

} // namespace belote
