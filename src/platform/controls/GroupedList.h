// A scrolling list of text rows under group headers, of which a tap selects one.
#pragma once

#include "platform/controls/ScrollView.h"
#include "platform/display/TextField.h"
#include "platform/display/Texture.h"

namespace platform {

/// It is given its size first, and then filled from the top down. All rows are built at once.
class GroupedList : public ScrollView {
public:
    /// How a line looks. Its skin gives it its height, and is stretched across the list.
    struct Look {
        TexturePtr skin;
        TextFormat format;
        double leftMargin = 0;
    };

    struct Style {
        Look header;
        Look row;
        Look selectedRow;
        double skinScale = 1;
        double rightMargin = 0;
    };

    explicit GroupedList(Style style) : _style(std::move(style)) {}

    void addHeader(std::string text);

    /// The accessory stands at the row's right end. A tap on it does not select the row.
    void addRow(int id, std::string text, const std::shared_ptr<DisplayObject>& accessory = {});

    /// The id of the selected row.
    [[nodiscard]] std::optional<int> selection() const { return _selection; }
    void select(std::optional<int> id);

    void dispose() override;

    /// The selection is another one, or none.
    Signal<> changed;

private:
    class Line;

    struct Row {
        int id;
        std::shared_ptr<Line> line;
        Handle taps;
    };

    std::shared_ptr<Line> addLine(std::string text, const Look& look, double reservedWidth);

    Style _style;
    std::vector<Row> _rows;
    std::optional<int> _selection;
    double _nextY = 0;
};

} // namespace platform
