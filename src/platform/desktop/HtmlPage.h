// An HTML document as a display object: laid out by litehtml, measured in CSS pixels.
#pragma once

#include "platform/display/DisplayObject.h"

#include <functional>
#include <optional>

namespace platform {

/// It shows text, backgrounds and borders, but no pictures.
class HtmlPage : public DisplayObject {
public:
    /// Gives the text of a style sheet that the page names; empty for one that it may not use.
    using StyleSheets = std::function<std::string(const std::string& reference)>;

    HtmlPage(const std::string& html, std::string font, Size viewport, StyleSheets styleSheets);
    ~HtmlPage() override;

    void setViewport(Size viewport);

    /// Where the link at a point of the page leads, for a page at the address `base`. A link to
    /// a place in the page itself leads nowhere.
    [[nodiscard]] std::optional<std::string> linkAt(Point point, const std::string& base) const;

    /// As wide as the viewport, and at least as high.
    [[nodiscard]] Rect localBounds() const override;
    void paint(Painter& painter) const override;

private:
    class Document;

    std::unique_ptr<Document> _document;
};

} // namespace platform
