/*
 * Stacks header and row lines from the top down and keeps track of one selected id. `addLine`
 * sizes a line, places it at `_nextY` and moves that down by the line's height. `addRow` also
 * connects the line's tap to `select`, which restyles the rows and then emits `changed`. A line
 * takes its width from the list at the moment it is added.
 */
#include "platform/controls/GroupedList.h"

#include "platform/controls/Label.h"
#include "platform/display/Image.h"

namespace platform {

/// A header or a row.
class GroupedList::Line : public Sprite {
public:
    Line(std::string text, const Look& look, Size size, double textRight)
        : _skin(add<Image>(look.skin)), _label(add<Label>(std::move(text), look.format)),
          _size(size), _textRight(textRight) {
        setLook(look);
    }

    void setLook(const Look& look) {
        _skin->texture = look.skin;
        _skin->setSize(_size.width, _size.height);
        _label->format = look.format;
        _label->setWidth(_textRight - look.leftMargin);
        // The label's height depends on its format and width limit, so both are set before it is
        // centred.
        _label->setPosition({look.leftMargin, (_size.height - _label->height()) / 2});
    }

    [[nodiscard]] bool isInteractive() const override { return tapped.hasListeners(); }

    void onTouch(TouchEvent& event) override {
        // A finger lifted outside the line does not count as a tap.
        if (event.phase == TouchPhase::ENDED && boundsIn(nullptr).contains(event.position)) {
            tapped.emit();
        }
    }

    Signal<> tapped;

private:
    std::shared_ptr<Image> _skin;
    std::shared_ptr<Label> _label;
    Size _size;
    double _textRight;
};

void GroupedList::addHeader(std::string text) {
    addLine(std::move(text), _style.header, 0);
}

void GroupedList::addRow(int id, std::string text,
                         const std::shared_ptr<DisplayObject>& accessory) {
    const auto line = addLine(std::move(text), _style.row, accessory ? accessory->width() : 0);
    _rows.push_back({id, line, line->tapped.connect([this, id] { select(id); })});
    if (accessory) {
        // In a list 400 wide with a right margin of 10, an accessory 60 wide is centred at 360 and
        // spans 330 to 390. The text was limited to end at 330.
        const Rect box = line->bounds();
        content().addChild(accessory)->centreOn(
            {box.right() - _style.rightMargin - accessory->width() / 2, box.centre().y});
    }
}

void GroupedList::select(std::optional<int> id) {
    // Choosing the same id again emits nothing, so a listener may call `select` with the current
    // id without starting a loop.
    if (id == _selection) {
        return;
    }
    _selection = id;
    // An id that no row has leaves all rows in the plain look, but is still kept and announced.
    for (const Row& row : _rows) {
        row.line->setLook(row.id == id ? _style.selectedRow : _style.row);
    }
    changed.emit();
}

void GroupedList::dispose() {
    changed.disconnectAll();
    _rows.clear();
    ScrollView::dispose();
}

std::shared_ptr<GroupedList::Line> GroupedList::addLine(std::string text, const Look& look,
                                                        double reservedWidth) {
    const Size size{localBounds().width, look.skin->size.height * _style.skinScale};
    auto line = content().add<Line>(std::move(text), look, size,
                                    size.width - _style.rightMargin - reservedWidth);
    line->y = _nextY;
    _nextY += size.height;
    return line;
}

} // namespace platform
