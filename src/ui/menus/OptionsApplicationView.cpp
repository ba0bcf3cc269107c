/*
 * Builds the settings screen in one pass: a shade, a top bar with the back button and title, then
 * a grouped list filled from a single table of rows. postConstruct() runs these steps, and the
 * view's accessors dereference the members they set, so nothing may ask for the list, switch or
 * button before it has run. Taps and selections are not handled here.
 */
#include "ui/menus/OptionsApplicationView.h"

#include "media/LocaleManager.h"
#include "model/Const.h"

namespace belote {
namespace {

using platform::BLACK;
using platform::GroupedList;
using platform::ToggleSwitch;
using platform::WHITE;

// Stage units.
constexpr double BAR_HEIGHT = 27;
// Added after the button has been centred in the bar, so the 1 sets it just below the middle.
constexpr Point BACK_BUTTON_OFFSET{5, 1};
constexpr double HEADER_MARGIN = 5;
constexpr double ROW_MARGIN = 12;
constexpr double ACCESSORY_MARGIN = 6;

// Design points.
constexpr double TEXT_SIZE = 20;
/// The rows fill the list at this scale, and the list is equally high on every screen.
constexpr double SKIN_SCALE = 0.62;

constexpr double PRESSED_SCALE = 0.8;
constexpr Rect BAR_GRID{1, 1, 1, 1};

struct RowTexts {
    SettingsRow row;
    const char* key;
    /// Of the group that begins with this row.
    const char* headerKey = nullptr;
};

// The order here is the order on screen. A row without a header key joins the group above it, so
// these rows form groups of two, three, one and two. A row that carries a header takes the group's
// start with it when it is moved.
constexpr RowTexts ROWS[] = {
    {SettingsRow::LIKE, "app_option_menu_like", "app_option_menu_liked"},
    {SettingsRow::FEEDBACK, "app_option_menu_comments"},
    {SettingsRow::RULES, "app_option_menu_rules", "app_option_menu_help"},
    {SettingsRow::SINGLE_PLAYER, "app_option_menu_singleplayer"},
    {SettingsRow::TUTORIAL, "app_option_menu_tutorial"},
    {SettingsRow::SOUND, "app_option_menu_sound", "app_option_menu_title"},
    {SettingsRow::PRIVACY, "app_option_menu_privacy_policy", "app_option_menu_info"},
    {SettingsRow::VERSION, "app_option_menu_version"},
};

GroupedList::Style listStyle() {
    const auto look = [](const char* skin, Color color, double margin) {
        return GroupedList::Look{BaseView::tex(skin),
                                 {FontName::CenturyGothic, BaseView::points(TEXT_SIZE), color},
                                 margin};
    };
    return {.header = look("config_list_title_bkg", WHITE, HEADER_MARGIN),
            .row = look("config_list_item_bkg_up", BLACK, ROW_MARGIN),
            .selectedRow = look("config_list_item_bkg_down", WHITE, ROW_MARGIN),
            .skinScale = BaseView::points(SKIN_SCALE),
            .rightMargin = ACCESSORY_MARGIN};
}

// The switch is scaled as a whole in addList(), so its text size is divided by the draw scale
// first: at a scale of 0.5, 20 becomes 40. The list's own texts go through points() instead.
ToggleSwitch::Style switchStyle() {
    return {.onTrack = BaseView::tex("config_switcher_on-off_bkg_on"),
            .offTrack = BaseView::tex("config_switcher_on-off_bkg_off"),
            .thumb = BaseView::tex("config_switcher_on-off_button_up"),
            .pressedThumb = BaseView::tex("config_switcher_on-off_button_down"),
            .onText = LocaleManager::getString("turn_on_button"),
            .offText = LocaleManager::getString("turn_off_button"),
            .format = {FontName::CenturyGothic, TEXT_SIZE / BaseView::percentDrawScale(), WHITE}};
}

} // namespace

void OptionsApplicationView::postConstruct() {
    addChild(shade(1));
    addHeader();
    addList();
}

void OptionsApplicationView::addHeader() {
    const auto top = addChild(gameImage("config_top"));
    top->setWidth(currentStageWidth());
    const auto bar = addChild(gameScale9Image("config_black_bkg", BAR_GRID));
    bar->y = top->height();
    bar->setSize(currentStageWidth(), BAR_HEIGHT);

    _backButton = addChild(gameButton("config_btnBack"));
    _backButton->scaleWhenDown = PRESSED_SCALE;
    // Centred in the bar and then offset: a button 21 high lands at y = 1 + (27 - 21) / 2 = 4.
    _backButton->setPosition(BACK_BUTTON_OFFSET +
                             Point{0, (BAR_HEIGHT - _backButton->height()) / 2});

    addChild(label(LocaleManager::getString("app_option_menu_title"), FontName::CenturyGothic,
                   TEXT_SIZE, WHITE))
        ->centreOn({stageCentre().x, BAR_HEIGHT / 2});
}

void OptionsApplicationView::addList() {
    // Made before the list, because the sound row takes it as its accessory while the rows are
    // being added.
    _soundToggle = std::make_shared<ToggleSwitch>(switchStyle());
    _soundToggle->setScale(pictureScale());

    _groupList = add<GroupedList>(listStyle());
    _groupList->y = BAR_HEIGHT;
    // One bar height is taken off for the bar above and one is left free below: on a stage 320
    // high the list gets 266 and ends at 293.
    _groupList->setSize(currentStageWidth(), currentStageHeight() - 2 * BAR_HEIGHT);
    for (const auto& [row, key, headerKey] : ROWS) {
        if (headerKey != nullptr) {
            _groupList->addHeader(LocaleManager::getString(headerKey));
        }
        const std::string suffix = row == SettingsRow::VERSION ? ": " + Const::getAppVersion() : "";
        // The enum value is the row's id in the list, so a selected id can be cast back to
        // SettingsRow.
        _groupList->addRow(static_cast<int>(row), LocaleManager::getString(key) + suffix,
                           row == SettingsRow::SOUND ? _soundToggle : nullptr);
    }
}

} // namespace belote
