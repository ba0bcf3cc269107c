#include "ui/tutorial/TutorialView.h"

#include "media/LocaleManager.h"
#include "ui/base/TextHelper.h"

namespace belote {
namespace {

using platform::BLACK;
using platform::WHITE;

constexpr Rect BAR_GRID{2, 20, 6, 60};
constexpr Rect POPUP_GRID{20, 20, 50, 50};
constexpr const char* ROUND_HOLE = "tutorial_focus_circle";
constexpr double DIM_ALPHA = 0.4;
constexpr double TEXT_HEADROOM = 1.1;
/// The share of its height by which a text is made smaller before its popup gives up room instead.
constexpr double MOST_SHRINKING = 0.2;
/// The smallest that a popup at the top is drawn, as a share of its size.
constexpr double SMALLEST_TOP_POPUP = 0.5;

// Design points.
constexpr double TITLE_SIZE = 32;
constexpr double TEXT_SIZE = 18;

// Texture points.
constexpr double CLOSE_TEXT_SIZE = 26;

void placeOver(DisplayObject& object, const Rect& rect) {
    object.setPosition({rect.x, rect.y});
    object.setSize(rect.width, rect.height);
}

/// The four rectangles that make up the rest of an area around a hole.
std::array<Rect, 4> surroundings(const Rect& area, const Rect& hole) {
    return {{{area.x, area.y, area.width, hole.y - area.y},
             {area.x, hole.bottom(), area.width, area.bottom() - hole.bottom()},
             {area.x, hole.y, hole.x - area.x, hole.height},
             {hole.right(), hole.y, area.right() - hole.right(), hole.height}}};
}

} // namespace

void TutorialView::createTutorial() {
    const double barHeight = addTopBar();
    _bkg = add<Sprite>();
    _bkg->y = barHeight;
    _bkg->addChild(shade(0));
    _step = _bkg->add<Sprite>();

    _actionBtn = std::make_shared<Quad>(0, 0);
    _actionBtn->name = "tutorialTapArea";
    _actionBtn->alpha = 0;
    _tutorialBtn = gameImage("tutorial_btnNext");
    _tutorialArrow = gameImage("tutorial_arrow");
    _tutorialArrow->centrePivot();
    _tutorialArrow->touchable = false;
    _arrowScale = _tutorialArrow->scaleX;
}

void TutorialView::createFocusShape(const Rect& rect, bool isCircle) {
    const Rect area{0, 0, currentStageWidth(), currentStageHeight()};
    const Rect hole = isCircle ? Rect::around(rect.centre(), {rect.width, rect.width}) : rect;
    const auto dim = _step->add<Sprite>();
    dim->name = "tutorialFocus";
    dim->alpha = DIM_ALPHA;
    for (const Rect& part : surroundings(area, hole)) {
        if (!part.isEmpty()) {
            placeOver(*dim->add<Quad>(0, 0, BLACK), part);
        }
    }
    if (isCircle) {
        // Unlike a plain picture, a nine-slice one ends on whole pixels as the quads do: no seams.
        const platform::Size size = tex(ROUND_HOLE)->size;
        placeOver(*dim->addChild(gameScale9Image(ROUND_HOLE, {0, 0, size.width, size.height})),
                  hole);
    }
}

void TutorialView::createActionButton(const Rect& rect) {
    placeOver(*_step->addChild(_actionBtn), rect);
}

void TutorialView::addArrow(const Rect& target, double rotation, Point centre, double scale) {
    _arrowTarget = target;
    _tutorialArrow->rotation = rotation;
    _tutorialArrow->setScale(_arrowScale * scale);
    _step->addChild(_tutorialArrow)->setPosition(centre);
}

void TutorialView::showTutorial(std::string text, PopupPosition popupPosition, PopupButton button,
                                TutorialRoom room) {
    const double padding = 2 * _tutorialGap;
    const double width = currentStageWidth() - 2 * _tutorialBorder;
    const auto popup = _step->add<Sprite>();
    const auto background = popup->addChild(gameScale9Image("tutorial_popup_bkg", POPUP_GRID));

    const auto field = popup->addChild(TextHelper::getTextAsTextField(
        std::move(text), (width - 2 * padding) / drawScale(), currentStageHeight() / drawScale(),
        FontName::CenturyGothic, BLACK, TEXT_SIZE));
    field->format.bold = true;
    field->setHeight(field->textBounds().height * TEXT_HEADROOM);
    if (button != NO_BUTTON) {
        setTexture(*_tutorialBtn, button == PLAY_BUTTON ? "tutorial_btnPlay" : "tutorial_btnNext");
        popup->addChild(_tutorialBtn);
    }
    const bool hangs = popupPosition == BELOW_ARROW || popupPosition == TOP_SCREEN;
    double top = room.top;
    double margin = padding;
    double buttonGap = _tutorialGap;
    double clearance = _tutorialGap;
    const auto layOut = [&] {
        field->setPosition({padding, margin});
        double bottom = field->bounds().bottom();
        if (button != NO_BUTTON) {
            _tutorialBtn->setPosition({(width - _tutorialBtn->width()) / 2, bottom + buttonGap});
            bottom = _tutorialBtn->bounds().bottom();
        }
        background->setSize(width, bottom + margin);
        const double y = popupY(popupPosition, bottom + margin);
        popup->setPosition({_tutorialBorder, hangs ? std::max(y, top) : y});
    };
    const auto excess = [&] { return popup->bounds().bottom() + clearance - room.bottom; };
    layOut();
    if (!hangs || excess() <= 0) {
        return;
    }
    // A popup at the top keeps clear of what lies above its room. Where the room is short, its
    // margins are made narrower first; then text, button and margins are drawn smaller together,
    // centred.
    if (popupPosition == TOP_SCREEN) {
        margin = _tutorialGap;
        buttonGap = _tutorialGap / 2;
        clearance = 0;
        layOut();
        if (excess() <= 0) {
            return;
        }
        const double height = popup->height();
        const double scale = std::max((height - excess()) / height, SMALLEST_TOP_POPUP);
        popup->setScale(scale);
        popup->x = (currentStageWidth() - popup->width()) / 2;
        return;
    }
    // A popup that would reach below the room gets a smaller text; one that would need a much
    // smaller text rather gives up the top of its room.
    const double fullHeight = field->height();
    if (excess() > fullHeight * MOST_SHRINKING) {
        top = -std::numeric_limits<double>::infinity();
        layOut();
    }
    if (excess() > 0) {
        field->setHeight(std::max(fullHeight - excess(), fullHeight / 2));
        layOut();
    }
}

std::optional<Rect> TutorialView::arrowTarget() const {
    return _tutorialArrow->parent() != nullptr ? std::optional(_arrowTarget) : std::nullopt;
}

void TutorialView::hideTutorial() {
    _step->removeChildren();
    _tutorialArrow->rotation = 0;
    _tutorialArrow->setScale(_arrowScale);
}

double TutorialView::addTopBar() {
    const auto bar = addChild(gameScale9Image("tutorial_topbar_bkg", BAR_GRID));
    bar->setWidth(currentStageWidth());
    const Rect box = bar->bounds();

    addChild(label(LocaleManager::getString("app_option_menu_tutorial"), FontName::Bellerrose,
                   TITLE_SIZE, WHITE))
        ->centreOn(box.centre());

    _closeButton = addChild(gameButton("tutorial_topbar_btnQuit"));
    _closeButton->setText(LocaleManager::getString("close_button"),
                          {FontName::CenturyGothic, CLOSE_TEXT_SIZE, WHITE});
    _closeButton->centreOn(
        {box.right() - _tutorialBorder - _closeButton->width() / 2, box.centre().y});
    return box.height;
}

double TutorialView::popupY(PopupPosition position, double popupHeight) const {
    switch (position) {
    case ABOVE_ARROW: return _tutorialArrow->y - arrowH() - popupHeight;
    case BELOW_ARROW: return _tutorialArrow->y + arrowH();
    case BOTTOM_SCREEN: return currentStageHeight() - popupHeight - topBarHeight();
    // Under the score bar, which is as high as the top bar.
    case TOP_SCREEN: return topBarHeight() + _tutorialGap;
    case CENTER_SCREEN: break;
    }
    return (currentStageHeight() - popupHeight) / 2;
}

} // namespace belote
