/*
 * Keeps one application running at a time, takes its picture, and turns whatever is wrong into a
 * printed line and a count. Faults come from the errors the application has logged, from the
 * layout check, and from scenes that report their own. For the layout check, the helpers here sort
 * display objects by type or name into layers, panels, backgrounds, landmarks and cards, and the
 * rules are built anew for every picture. An application must have been launched before a picture
 * is taken.
 */
#include "gallery/Gallery.h"

#include "app/shell/DisplayRoot.h"
#include "harness/LayoutCheck.h"
#include "ui/base/PopupView.h"
#include "ui/cards/CardAnimationController.h"
#include "ui/cards/CardDeckView.h"
#include "ui/cards/CardView.h"
#include "ui/menus/OptionView.h"
#include "ui/menus/OptionsApplicationView.h"
#include "ui/results/EndGameView.h"
#include "ui/scorebar/ScorePanel.h"
#include "ui/tutorial/TutorialView.h"

#include <algorithm>

namespace belote {
namespace {

using platform::DisplayObject;

// True as soon as one of the casts succeeds, so classes derived from a listed kind count too. With
// a single kind it also serves as a plain predicate in the layout rules.
template <class... Kinds>
bool isOneOf(const DisplayObject& object) {
    return (... || (dynamic_cast<const Kinds*>(&object) != nullptr));
}

/// Popups lie over the screen, which stays in view beneath them; menus and the score panel hide it.
/// The views of one screen, the tutorial's too, make one layer.
LayerKind layerOf(const DisplayObject& object) {
    // Tested before the popups, so a view that was both would count as hiding the screen.
    if (isOneOf<OptionView, OptionsApplicationView, ScorePanel>(object)) {
        return LayerKind::HIDING;
    }
    return isOneOf<PopupView>(object) ? LayerKind::SEE_THROUGH : LayerKind::NONE;
}

const DisplayObject* panelOf(const DisplayObject& object) {
    if (const auto* popup = dynamic_cast<const PopupView*>(&object)) {
        return popup->panelBackdrop();
    }
    const auto* endGame = dynamic_cast<const EndGameView*>(&object);
    return endGame != nullptr ? endGame->panelBackdrop() : nullptr;
}

/// The home, lobby and table backgrounds, which are cut to the screen's shape.
bool isBackground(const DisplayObject& object) {
    // These objects are known by their names alone. If a name changes, the object falls under the
    // ordinary rules and no compile error tells of it.
    return object.name.starts_with("main_bkg_") || object.name.starts_with("game_bkg_");
}

/// The seats' plates and the card hints, which the tutorial's arrow must leave in sight.
bool isLandmark(const DisplayObject& object) {
    return object.name.starts_with("game_player_") || object.name.starts_with("game_cardTips_");
}

/// The tutorial's arrow points at its step's target.
std::optional<platform::Rect> pointsAt(const AppHarness& app, const DisplayObject& object) {
    const auto* tutorial = app.find<TutorialView>();
    // The parent is needed below to convert the target, so an arrow that is not attached to
    // anything points nowhere.
    if (tutorial == nullptr || object.name != "tutorial_arrow" || object.parent() == nullptr) {
        return std::nullopt;
    }
    const auto target = tutorial->arrowTarget();
    // The target is given in the coordinates of the arrow's parent and is carried from there to
    // those of the whole stage.
    return target ? std::optional(object.parent()->transformTo(nullptr).apply(*target))
                  : std::nullopt;
}

std::vector<LayoutFault> layoutFaults(const AppHarness& app) {
    const platform::Stage& stage = platform::Display::current().stage();
    LayoutRules rules{
        .screen = stage.area(),
        .pixelsPerUnit = stage.contentScale,
        .layerOf = layerOf,
        .panelOf = panelOf,
        .mayRunPast = isBackground,
        .pointsAt = [&app](const DisplayObject& object) { return pointsAt(app, object); },
        .isLandmark = isLandmark,
        .isCard = isOneOf<CardView>,
        .isFaceDown =
            [](const DisplayObject& card) {
                // The cast to a reference throws for anything but a card, so this may only be
                // asked of objects that isCard accepts.
                return !dynamic_cast<const CardView&>(card).isFaceUp();
            },
        .hand = {}};
    // A hand that is being dealt or played is judged once it has settled.
    const auto* deck = app.find<CardDeckView>();
    // One moving card is enough to leave the hand empty in the rules: with seven cards at rest and
    // one in flight, none of the eight is listed.
    if (deck != nullptr && std::ranges::none_of(deck->bottomPlayerCards(), [](const auto& card) {
            return CardAnimationController::getInstance().isMoving(*card);
        })) {
        for (const auto& card : deck->bottomPlayerCards()) {
            if (card->isFaceUp()) {
                // A bare pointer is enough, as the deck keeps the card and the rules do not
                // outlive this function.
                rules.hand.push_back(card.get());
            }
        }
    }
    std::vector<LayoutFault> faults;
    for (const auto& child : stage.children()) {
        if (const auto* root = dynamic_cast<const DisplayRoot*>(child.get())) {
            faults = checkLayout(*root, rules);
        }
    }
    return faults;
}

} // namespace

Gallery::Gallery(platform::Capabilities device, std::filesystem::path folder)
    : _device(std::move(device)), _folder(std::move(folder)) {
    create_directories(_folder);
}

AppHarness& Gallery::launch(HarnessOptions options) {
    // The log goes away with the old application, so what was logged since its last picture is
    // counted first.
    if (_app) {
        reportErrors("between pictures");
    }
    // The gallery's device wins over whatever the caller put in the options.
    options.device = _device;
    return _app.emplace(std::move(options));
}

void Gallery::shoot(std::string_view name) {
    const auto file = _folder / fmt::format("{}.png", name);
    // Taken before the errors are collected, so that an error logged while drawing is charged to
    // this picture.
    _app->screenshot(file);
    fmt::print("{}\n", file.string());
    reportErrors(name);
    for (const LayoutFault& fault : layoutFaults(*_app)) {
        reportFault(name, fault.describe());
    }
}

void Gallery::reportFault(std::string_view where, std::string_view fault) {
    fmt::print(stderr, "{}: {}\n", where, fault);
    ++_faults;
}

void Gallery::reportErrors(std::string_view where) {
    // Taking the errors out empties the log, so each is counted once: two errors reported under
    // "home" do not turn up again under the next picture.
    for (const std::string& error : std::exchange(_app->logged.errors, {})) {
        reportFault(where, error);
    }
}

} // namespace belote
