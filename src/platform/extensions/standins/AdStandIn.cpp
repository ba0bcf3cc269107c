/*
 * Imitates an ad network with placeholders on the native layer. A named call is looked up in a
 * table that folds the two kinds of cover into one set of operations, and other names go to the
 * banners. Banners are drawn at once, while a cover only keeps its counters until a registered
 * event or a direct call shows it. Reports that a call gives rise to wait on a zero timer, so they
 * reach `status` after it has returned. An ad's number is its index in a vector that never
 * shrinks, so destroying one leaves the other numbers valid.
 */
#include "platform/extensions/standins/AdStandIn.h"

#include "platform/core/Log.h"
#include "platform/display/Display.h"
#include "platform/display/Image.h"
#include "platform/runtime/Runtime.h"

#include <algorithm>

namespace platform {
namespace {

// These begin the status codes, as in "banner_onReceivedAd"; the two for covers are also the keys
// that their lists are kept under.
constexpr const char* BANNER = "banner";
constexpr const char* INTERSTITIAL = "interstitial";
constexpr const char* FULLSCREEN = "fullscreen";

/// The two kinds of cover have the same operations, each under a call name of its own.
struct CoverCall {
    std::string_view operation;
    std::string_view forInterstitial;
    std::string_view forFullscreenAd;
};

// The operation is what `changeCover` compares with, except "create", which `call` handles itself.
// "setAdUnits" has no effect there, but must be listed: otherwise its calls would fall through to
// `changeBanner`, which throws.
constexpr std::array<CoverCall, 9> COVER_CALLS{{
    {"create", "createInterstitial", "createFullscreenAd"},
    {"destroy", "destroyInterstitial", "destroyFullscreenAd"},
    {"setAdUnits", "setAdUnitsForInterstitial", "setAdUnitsForFullscreenAd"},
    {"registerEvent", "registerEventAndTryToShow", "registerEventAndTryToShowFullscreenAd"},
    {"setInterval", "setExhibitionInterval", "setExhibitionIntervalForFullscreenAd"},
    {"setEventCount", "setExhibitionEventCount", "setExhibitionEventCountForFullscreenAd"},
    {"show", "showInterstitial", "showFullscreenAd"},
    {"pause", "pauseInterstitial", "pauseFullscreenAd"},
    {"resume", "resumeInterstitial", "resumeFullscreenAd"},
}};

/// In points of 1/160 inch.
constexpr std::array<std::pair<std::string_view, Size>, 5> BANNER_SIZES{{
    {"banner", {320, 50}},
    {"iabBanner", {468, 60}},
    {"iabLeaderboard", {728, 90}},
    {"iabMrect", {300, 250}},
    {"iabWideSkyscraper", {160, 600}},
}};
constexpr double POINTS_PER_INCH = 160;

/// The size of a banner's text, as a share of its shorter side.
constexpr double BANNER_TEXT_SHARE = 0.26;
constexpr double BANNER_MARGIN = 8;
constexpr Color BANNER_EDGE = 0x546E7A;
constexpr Color BANNER_INK = 0xCFD8DC;

// A missing argument throws `std::out_of_range` and one of another type `std::bad_variant_access`;
// nothing is converted, so an int does not pass for a bool.
template <class T>
const T& argument(const AdExtension::Arguments& arguments, std::size_t index) {
    return std::get<T>(arguments.at(index));
}

std::shared_ptr<Sprite> buildBanner(std::string_view sizeName, Size screen) {
    const auto* entry = std::ranges::find_if(
        BANNER_SIZES, [&](const auto& candidate) { return candidate.first == sizeName; });
    if (entry == BANNER_SIZES.end()) {
        throw std::invalid_argument(fmt::format("Unknown banner size {}", sizeName));
    }
    // At 320 dots per inch the scale is 2, and a "banner" of 320 by 50 points covers 640 by 100 on
    // the layer. Dividing the screen's width by the scale puts the limit in points too: a screen
    // 600 wide cuts that banner to 300 points. The height is not limited.
    const double scale = Runtime::current().options.capabilities.screenDpi / POINTS_PER_INCH;
    const Size size{std::min(entry->second.width, screen.width / scale), entry->second.height};
    // The shorter side counts because a skyscraper is taller than wide: a height of 50 gives text
    // of 13, and a width of 160 gives 41.6.
    const double textSize = std::min(size.width, size.height) * BANNER_TEXT_SHARE;

    auto view = std::make_shared<Sprite>();
    view->name = "ad-banner";
    view->setScale(scale);
    view->add<Quad>(size.width, size.height, BANNER_EDGE);
    // Smaller by 2 and moved in by 1, it leaves an edge one point wide on each side.
    view->add<Quad>(size.width - 2, size.height - 2, StandInDialog::NIGHT)->setPosition({1, 1});
    view->add<TextField>(Size{size.width - 2 * BANNER_MARGIN, size.height},
                         "Publicité (simulation)",
                         StandInDialog::textFormat(textSize, BANNER_INK, true))
        ->x = BANNER_MARGIN;
    return view;
}

/// The shares of the free width and height that lie before an ad at a position like "bottomLeft".
Point anchorOf(std::string_view position) {
    // A side that is not named means the middle: "bottomLeft" gives {0, 1} and "top" alone gives
    // {0.5, 0}. Case matters.
    const auto share = [](bool atStart, bool atEnd) { return atStart ? 0 : (atEnd ? 1 : 0.5); };
    return {share(position.ends_with("Left"), position.ends_with("Right")),
            share(position.starts_with("top"), position.starts_with("bottom"))};
}

} // namespace

std::optional<int> AdStandIn::call(std::string_view name, const Arguments& arguments) {
    log::trace("[Ads] {}", name);
    const auto* coverCall = std::ranges::find_if(COVER_CALLS, [&](const CoverCall& candidate) {
        return name == candidate.forInterstitial || name == candidate.forFullscreenAd;
    });
    if (coverCall != COVER_CALLS.end()) {
        const char* origin = name == coverCall->forInterstitial ? INTERSTITIAL : FULLSCREEN;
        if (coverCall->operation == "create") {
            return createCover(origin, arguments);
        }
        // A number that was not given out for this origin makes `at` throw. The two origins number
        // their covers separately.
        changeCover(_coversByOrigin[origin].at(argument<int>(arguments, 0)), coverCall->operation,
                    arguments);
    } else if (name == "createBanner") {
        return createBanner(arguments);
    } else if (name != "pause" && name != "resume" && name != "setLogEnabled") {
        // The three names excluded above are accepted and do nothing beyond the trace.
        changeBanner(name, arguments);
    }
    return std::nullopt;
}

int AdStandIn::createBanner(const Arguments& arguments) {
    Stage& layer = Display::current().nativeLayer();
    const auto view = buildBanner(argument<std::string>(arguments, 1), layer.size);
    // Index 0 puts the banner beneath whatever the layer already shows, so it cannot cover an open
    // dialog.
    layer.addChildAt(view, 0);
    const int identifier = static_cast<int>(_banners.size());
    _banners.push_back({view});
    later([this, identifier] { report(BANNER, "onReceivedAd", identifier); });
    return identifier;
}

int AdStandIn::createCover(const std::string& origin, const Arguments& arguments) {
    auto& covers = _coversByOrigin[origin];
    const int identifier = static_cast<int>(covers.size());
    // Counting `lastShown` from the creation makes the first interval start now, though nothing
    // has been shown yet.
    covers.push_back(
        {.origin = origin, .identifier = identifier, .lastShown = Runtime::current().timers.now()});
    const bool countsEvents = argument<std::string>(arguments, 1) == "eventCount";
    // The third argument is an event count or a number of milliseconds, depending on the second.
    // It is passed on behind the new number, because `changeCover` expects its value at index 1,
    // as in a setter called by name.
    changeCover(covers.back(), countsEvents ? "setEventCount" : "setInterval",
                {identifier, arguments.at(2)});
    later([this, origin, identifier] { report(origin, "onReceivedAd", identifier); });
    return identifier;
}

void AdStandIn::changeBanner(std::string_view operation, const Arguments& arguments) {
    Banner& banner = _banners.at(argument<int>(arguments, 0));
    if (operation == "destroyBanner") {
        banner.view->removeFromParent();
    } else if (operation == "setBannerEnabled") {
        banner.view->visible = argument<bool>(arguments, 1);
    } else if (operation == "setPosition") {
        banner.position = argument<std::string>(arguments, 1);
    } else if (operation == "setOffset") {
        banner.offset = {static_cast<double>(argument<int>(arguments, 1)),
                         static_cast<double>(argument<int>(arguments, 2))};
    } else if (operation != "setAdUnitsForBanner") {
        throw std::invalid_argument(fmt::format("Unknown ad call {}", operation));
    }
    // Placed again after every operation, since position, offset and layer size all count. With
    // 1000 across and a view of 640, a "Right" position leaves 360 before it; the offset is then
    // added, rightwards and downwards for every anchor.
    const Size screen = Display::current().nativeLayer().size;
    const Point anchor = anchorOf(banner.position);
    banner.view->setPosition(banner.offset +
                             Point{(screen.width - banner.view->width()) * anchor.x,
                                   (screen.height - banner.view->height()) * anchor.y});
}

void AdStandIn::changeCover(Cover& cover, std::string_view operation, const Arguments& arguments) {
    if (operation == "destroy") {
        // No operation clears this, so a destroyed cover ignores later requests to show it.
        cover.destroyed = true;
    } else if (operation == "registerEvent") {
        registerEvent(cover);
    } else if (operation == "setInterval") {
        // An event count takes precedence in `registerEvent`, so it must be cleared for the
        // interval to apply.
        cover.eventsToTrigger.reset();
        cover.interval = std::chrono::milliseconds(argument<int>(arguments, 1));
    } else if (operation == "setEventCount") {
        cover.eventsToTrigger = argument<int>(arguments, 1);
    } else if (operation == "show") {
        show(cover);
    } else if (operation == "pause" || operation == "resume") {
        cover.paused = operation == "pause";
    }
}

void AdStandIn::registerEvent(Cover& cover) {
    ++cover.events;
    // With a count of 3, the third event shows the cover. With an interval of 30 seconds, an event
    // at 29 does nothing and the first from 30 on shows it; time alone does not. Events still add
    // up while paused, so the first one after a resume may show it.
    if (cover.eventsToTrigger
            ? cover.events >= *cover.eventsToTrigger
            : Runtime::current().timers.now() - cover.lastShown >= cover.interval) {
        show(cover);
    }
}

void AdStandIn::show(Cover& cover) {
    if (cover.paused || cover.destroyed) {
        return;
    }
    // Both restart when the showing is requested, even if `present` then finds the screen taken.
    cover.events = 0;
    cover.lastShown = Runtime::current().timers.now();
    // Captures the origin and number, not the cover: creating another before the timer fires may
    // move the vector's elements.
    later([this, origin = cover.origin, identifier = cover.identifier] {
        present(origin, identifier);
    });
}

void AdStandIn::present(const std::string& origin, int identifier) {
    // One cover at a time: a second is reported as unfilled, not queued.
    if (_screen.isOpen()) {
        report(origin, "onNoFill", identifier);
        return;
    }
    // Copies the origin, since this runs after `present` has returned. The focus is given back
    // before the report, so listeners already find the application uncovered.
    const auto dismiss = [=, this] {
        _focus.cancel();
        report(origin, "onDismissScreen", identifier);
    };
    _screen.open({
        .name = "ad-interstitial",
        .title = "Publicité",
        .message = "Une annonce plein écran s'afficherait ici.\nLe jeu est en pause.",
        .choices = {{"ad-close", "Fermer", dismiss}},
        .onBack = dismiss,
        .opaque = true,
    });
    _focus = Runtime::current().captureFocus();
    report(origin, "onPresentScreen", identifier);
}

void AdStandIn::report(std::string_view origin, std::string_view kind, int identifier) {
    // For the third fullscreen ad, "onReceivedAd" gives the code "fullscreen_onReceivedAd" and the
    // level "2_0"; the view index is always 0.
    status.emit(fmt::format("{}_{}", origin, kind), fmt::format("{}_0", identifier));
}

void AdStandIn::later(std::function<void()> action) {
    // Handles of timers that are done are dropped here, or the list would grow with every report.
    std::erase_if(_waiting, [](const Handle& handle) { return !handle.active(); });
    _waiting.push_back(Runtime::current().timers.after(Duration::zero(), std::move(action)));
}

} // namespace platform
