#include "ui/base/PopupView.h"

#include "ui/base/TextHelper.h"

#include <algorithm>

namespace belote {
namespace {

using platform::HAlign;

constexpr Rect BACKGROUND_GRID{50, 50, 197, 197};
/// How far a title or subtitle may shrink to stay on one line.
constexpr double MIN_HEADING_SCALE = 0.75;

// Design points.
constexpr double FRAME_SCALE = 0.6;
constexpr double SIMPLE_TEXT_SIZE = 20;

// Stage units, around a text cut to its size. A title's box overlaps what follows it by its
// margin below the text.
constexpr platform::Size TITLE_MARGIN{10, 20};
constexpr double TITLE_OVERLAP = 10;
constexpr platform::Size SUBTITLE_MARGIN{10, 5};
constexpr platform::Size SIMPLE_TEXT_MARGIN{10, 10};

/// What is left of the room on the far side of the box from the box's own side.
Rect besideBox(Rect room, const Rect& box) {
    double left = room.x;
    double right = room.right();
    if (box.centre().x < room.centre().x) {
        left = std::clamp(box.right(), left, right);
    } else {
        right = std::clamp(box.x, left, right);
    }
    return {left, room.y, right - left, room.height};
}

} // namespace

void PopupView::addTitle(std::string title, HAlign position, double fontSize) {
    _titlePosition = position;
    _title = heading(std::move(title), fontSize, maxInnerWidth() - _titleContent->width(),
                     FontName::Bellerrose, TITLE_MARGIN);
    _size.width += _title->width();
    _size.height += _title->height() - TITLE_OVERLAP;
}

void PopupView::addSubtitle(std::string subtitle, double fontSize) {
    _subtitle = heading(std::move(subtitle), fontSize, maxInnerWidth(), FontName::CenturyGothic,
                        SUBTITLE_MARGIN);
    _size.width = std::max(_size.width, _subtitle->width());
    _size.height += _subtitle->height() + contentGap;
}

void PopupView::addTitleDiv() {
    _titleDiv = gameImage("popup_div", points(FRAME_SCALE));
    _titleDiv->scaleY *= 2;
    _size.height += _titleDiv->height() + contentGap;
}

void PopupView::addSimpleTextContent(std::string text) {
    _content->addChild(wrappedText(std::move(text), SIMPLE_TEXT_SIZE, maxInnerWidth()))
        ->fitToText(SIMPLE_TEXT_MARGIN.width, SIMPLE_TEXT_MARGIN.height);
    measureContent();
}

void PopupView::measureTitleContent() {
    _size.width += _titleContent->width();
    _size.height = std::max(_size.height, _titleContent->height());
}

void PopupView::measureContent() {
    _size.width = std::max(_size.width, _content->width());
    _size.height += _content->height() + 2 * contentGap;
}

void PopupView::drawPopup(bool hasDarkBkg, std::shared_ptr<Scale9Image> customBkg) {
    if (hasDarkBkg) {
        addChild(shade(shadeAlpha));
    }
    _size.width += 2 * popupBorder;
    _size.height += 2 * popupBorder;
    _backdrop = customBkg ? std::move(customBkg)
                          : gameScale9Image("popup_bkg", BACKGROUND_GRID, points(FRAME_SCALE));
    _panel->addChild(_backdrop)->setSize(_size.width, _size.height);
    placeElements();
    placePanel();
    addChild(_panel);
}

void PopupView::fitInto(Rect room, bool atBottom, std::vector<Rect> keepClearOf) {
    _room = room;
    _textWidth = std::min(_textWidth, room.width);
    _keepClearOf = std::move(keepClearOf);
    if (atBottom) {
        panelCentre.y = room.bottom();
    }
}

double PopupView::maxInnerWidth() const {
    return _textWidth - 2 * popupBorder;
}

std::shared_ptr<TextField> PopupView::wrappedText(std::string text, double fontSize,
                                                  double maxWidth, const char* font) {
    auto field = TextHelper::getTextAsTextField(std::move(text), maxWidth / drawScale(),
                                                currentStageHeight() / drawScale(), font,
                                                TEXT_COLOR, fontSize);
    field->fitToText();
    return field;
}

std::shared_ptr<TextField> PopupView::heading(std::string text, double fontSize, double boxWidth,
                                              const char* font, platform::Size margin) const {
    const bool oneLine =
        text.find('\n') == std::string::npos &&
        label(text, font, fontSize * MIN_HEADING_SCALE, TEXT_COLOR)->width() <= boxWidth;
    auto field = wrappedText(std::move(text), fontSize, boxWidth, font);
    if (oneLine) {
        field->wordWrap = false;
        field->setWidth(boxWidth);
    }
    field->hAlign = _titlePosition;
    field->fitToText(margin.width, margin.height);
    return field;
}

void PopupView::placeElements() {
    double cursor = popupBorder;
    const auto place = [this](const std::shared_ptr<DisplayObject>& element, double x, double y) {
        _panel->addChild(element)->setPosition({x, y});
        return y + element->height();
    };
    const auto centredX = [this](const DisplayObject& element) {
        return (_size.width - element.width()) / 2;
    };

    if (_title) {
        // A title that stands alone beside a taller title block is level with its middle.
        const double slack = _subtitle ? 0 : _titleContent->height() - _title->height();
        cursor =
            place(_title, alignedX(*_title), cursor + std::max(slack, 0.0) / 2) - TITLE_OVERLAP;
    }
    if (_subtitle) {
        cursor = place(_subtitle, alignedX(*_subtitle), cursor + contentGap);
    }
    const double titleContentX = _size.width - _titleContent->width() - popupBorder;
    cursor = std::max(cursor, place(_titleContent, titleContentX, popupBorder));
    if (_titleDiv) {
        _titleDiv->setWidth(std::min(_titleDiv->width(), _size.width - 2 * popupBorder));
        cursor = place(_titleDiv, centredX(*_titleDiv), cursor + contentGap);
    }
    place(_content, centredX(*_content), cursor + 2 * contentGap);
}

void PopupView::placePanel() {
    Rect room = _room;
    placeWithin(room);
    // Each box met takes its side of the room away, and the panel stands again in what is left.
    // Moved aside, it may meet one that it had cleared: one pass per box settles them all.
    for (std::size_t pass = 0; pass < _keepClearOf.size(); ++pass) {
        for (const Rect& box : _keepClearOf) {
            if (_panel->bounds().intersects(box)) {
                room = besideBox(room, box);
                placeWithin(room);
            }
        }
    }
}

void PopupView::placeWithin(Rect room) {
    // A panel that the numbers of its parts make larger than its room is drawn smaller, whole,
    // rather than cut by the edges of the screen.
    _panel->setScale(fitScale(_size, {room.width, room.height}));
    _panel->centreOn(panelCentre);
    const Rect drawn = _panel->bounds();
    _panel->x +=
        std::clamp(drawn.x, room.x, std::max(room.x, room.right() - drawn.width)) - drawn.x;
    _panel->y +=
        std::clamp(drawn.y, room.y, std::max(room.y, room.bottom() - drawn.height)) - drawn.y;
}

double PopupView::alignedX(const DisplayObject& element) const {
    switch (_titlePosition) {
    case HAlign::LEFT: return popupBorder;
    case HAlign::RIGHT: return _size.width - element.width() - popupBorder;
    case HAlign::CENTER: break;
    }
    return (_size.width - element.width()) / 2;
}

} // namespace belote
