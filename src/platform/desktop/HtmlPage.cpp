/*
 * Parses an HTML string with litehtml and keeps what litehtml draws as a list of marks, so that a
 * frame is repainted without a new layout. `Document` is the host that litehtml calls back: for
 * fonts, text widths, style sheets and the viewport while it parses and lays out, and to add marks
 * while it draws. A new viewport therefore needs `layOut` again, which replaces the marks as a
 * whole. `HtmlPage` hands its calls to the document and replays the marks in the order of drawing,
 * which keeps text above its background.
 */
#include "platform/desktop/HtmlPage.h"

#include "platform/display/Font.h"
#include "platform/display/Painter.h"

#include <litehtml/litehtml.h>
#include <litehtml/url.h>

#include <algorithm>
#include <cmath>
#include <deque>

namespace platform {
namespace {

/// litehtml knows nothing of what the elements of HTML look like.
constexpr const char* DEFAULT_STYLE = R"css(
html, body, address, article, aside, blockquote, center, dd, div, dl, dt, fieldset, figcaption,
figure, footer, form, h1, h2, h3, h4, h5, h6, header, hr, main, nav, ol, p, pre, section, ul, br
    { display: block }
head, link, meta, script, style, template, title, button, iframe, img, input, select, svg, textarea,
[hidden] { display: none }
html { background-color: white; color: #222222 }
body { margin: 16px; line-height: 1.4em }
p, blockquote, dl, ol, pre, ul { margin-top: 0.7em; margin-bottom: 0.7em }
blockquote, dd { margin-left: 1.5em }
h1, h2, h3, h4, h5, h6 { margin: 0.8em 0 0.4em; font-weight: bold; line-height: 1.2em }
h1 { font-size: 1.7em }
h2 { font-size: 1.35em }
h3 { font-size: 1.15em }
b, dt, strong, th { font-weight: bold }
small, sub, sup { font-size: 0.8em }
sub { vertical-align: sub }
sup { vertical-align: super }
center, th { text-align: center }
pre { white-space: pre-wrap }
hr { margin: 0.7em 0; border-top: 1px solid #bbbbbb }
a[href] { color: #1a5fb4; text-decoration: underline }
u { text-decoration: underline }
ol, ul { padding-left: 1.6em }
ol { list-style-type: decimal }
ul { list-style-type: disc }
li { display: list-item }
table { display: table; border-collapse: separate; border-spacing: 2px }
caption { display: table-caption }
thead { display: table-header-group }
tbody { display: table-row-group }
tfoot { display: table-footer-group }
tr { display: table-row }
td, th { display: table-cell; padding: 2px 4px; vertical-align: middle }
)css";

constexpr int DEFAULT_FONT_SIZE = 16;
// Text is set in two weights, so 500 comes out regular, and 600 or 700 bold.
constexpr int LIGHTEST_BOLD = 600;
constexpr int PIXELS_PER_INCH = 96;
constexpr int POINTS_PER_INCH = 72;
// In ems, so that the gap grows with the text: 1.92 pixels below the baseline for a font of 16.
constexpr double UNDERLINE_DROP_EMS = 0.12;
constexpr double BULLET_SCALE = 1.25;

/// A plain rectangle: a background, or a line along one side of a box.
struct Box {
    /// How far along its thickness a line is pinned: 0 for its top or left, 1 for its other edge.
    using Pin = std::optional<double>;

    Rect area;
    // Left empty, as for a background, the axis keeps its exact length; set, it is the axis along
    // which a line has its thickness.
    Pin pinX;
    Pin pinY;

    // A line is a whole number of pixels thick, or like lines would come out unlike or not at all.
    void operator()(Painter& painter, Color color) const {
        const double scale = painter.state.transform.largestScale();
        const auto even = [scale](double& start, double& thickness, Pin pin) {
            if (pin) {
                // Rounded in pixels of the screen and divided back: at scale 1.5, a line of 1
                // becomes 2 / 1.5 = 1.33; at 0.4, the lower limit makes it 1 / 0.4 = 2.5.
                const double evened = std::max(1.0, std::round(thickness * scale)) / scale;
                // `exchange` yields the old thickness. When 1 grows to 1.33 at 10, pin 1 moves the
                // start to 9.67 and the end stays at 11, while pin 0 leaves the start at 10.
                start += (std::exchange(thickness, evened) - evened) * *pin;
            }
        };
        Rect drawn = area;
        even(drawn.x, drawn.width, pinX);
        even(drawn.y, drawn.height, pinY);
        painter.fill(drawn, color);
    }
};

struct Word {
    Rect area;
    Font font;
    std::u32string characters;

    void operator()(Painter& painter, Color color) const {
        if (painter.isVisible(area)) {
            font.draw(painter, characters, {area.x, area.y}, color);
        }
    }
};

/// One thing that litehtml drew. Frames are painted from these, without asking it again.
struct Mark {
    std::function<void(Painter&, Color)> shape;
    litehtml::web_color color;

    void paint(Painter& painter) const {
        const double alpha = painter.state.alpha;
        // Multiplied rather than set, so that a fading page fades its translucent marks too. The
        // old value is put back below, or each mark would dim the next.
        painter.state.alpha *= color.alpha / 255.0;
        const Color rgb = color.red << 16U | color.green << 8U | color.blue;
        shape(painter, rgb);
        painter.state.alpha = alpha;
    }
};

// litehtml names the underlining when it creates a font, not when it draws text, so both are kept
// under one number.
struct TextStyle {
    Font font;
    bool underlined;
};

Rect toRect(const litehtml::position& position) {
    return Rect::ofPixels(position.x, position.y, position.width, position.height);
}

int rounded(double length) {
    return static_cast<int>(std::lround(length));
}

/// What litehtml asks of its host, and what this one has no use for.
class Container : public litehtml::document_container {
public:
    virtual ~Container() = default;

    // Multiplied first, since 96 / 72 in whole numbers is 1; 11 points give 1056 / 72, cut to 14
    // pixels.
    int pt_to_px(int points) const override { return points * PIXELS_PER_INCH / POINTS_PER_INCH; }
    int get_default_font_size() const override { return DEFAULT_FONT_SIZE; }
    const char* get_default_font_name() const override { return "sans-serif"; }

    void delete_font(litehtml::uint_ptr) override {}
    void load_image(const char*, const char*, bool) override {}
    void get_image_size(const char*, const char*, litehtml::size&) override {}
    void set_caption(const char*) override {}
    void set_base_url(const char*) override {}
    void link(const litehtml::document::ptr&, const litehtml::element::ptr&) override {}
    void on_anchor_click(const char*, const litehtml::element::ptr&) override {}
    void set_cursor(const char*) override {}
    void transform_text(std::string&, litehtml::text_transform) override {}
    void set_clip(const litehtml::position&, const litehtml::border_radiuses&, bool,
                  bool) override {}
    void del_clip() override {}
    void get_language(std::string&, std::string&) const override {}
    litehtml::element::ptr create_element(const char*, const litehtml::string_map&,
                                          const litehtml::document::ptr&) override {
        // With null, litehtml makes its own element for the tag.
        return nullptr;
    }
};

} // namespace

class HtmlPage::Document : public Container {
public:
    Document(const std::string& html, std::string font, Size viewport, StyleSheets styleSheets)
        : _font(std::move(font)), _styleSheets(std::move(styleSheets)), _viewport(viewport) {
        _context.load_master_stylesheet(DEFAULT_STYLE);
        // litehtml calls back from here on, so the master style sheet must be loaded and the
        // members that the overrides read must be set by now.
        _tree = litehtml::document::createFromUTF8(html.c_str(), this, &_context);
        layOut(viewport);
    }

    void layOut(Size viewport) {
        // Set first, because the next two calls may ask for it through `get_media_features` and
        // `get_client_rect`.
        _viewport = viewport;
        _tree->media_changed();
        _tree->render(rounded(viewport.width));
        // Settled before drawing, since the root's background is recorded with this area. In a
        // viewport 640 high, a tree of 500 gives 640 and one of 1200 gives 1200.
        area = {0, 0, viewport.width, std::max<double>(viewport.height, _tree->height())};
        marks.clear();
        // The clip spans the whole page rather than the part in view, so that scrolling needs no
        // new marks.
        const litehtml::position all(0, 0, rounded(area.width), rounded(area.height));
        _tree->draw(0, 0, 0, &all);
    }

    [[nodiscard]] const char* linkAt(int x, int y) const {
        // The innermost element is often something inside the link, hence the climb to the nearest
        // `a`. The point is given twice because litehtml is told of no scrolling: places in the
        // page and in the window are the same.
        auto element = _tree->root()->get_element_by_point(x, y, x, y);
        while (element && element->get_tagName() != std::string_view("a")) {
            element = element->parent();
        }
        // Null also for an `a` without `href`.
        return element ? element->get_attr("href") : nullptr;
    }

    Rect area;
    std::vector<Mark> marks;

private:
    litehtml::uint_ptr create_font(const char* /*family*/, int size, int weight,
                                   litehtml::font_style /*italic*/, unsigned decoration,
                                   litehtml::font_metrics* metrics) override {
        const Font font = Fonts::current().get(_font, size, weight >= LIGHTEST_BOLD);
        const bool underlined = (decoration & litehtml::font_decoration_underline) != 0;
        metrics->height = rounded(font.lineHeight());
        metrics->ascent = rounded(font.ascent());
        // Subtracted, not rounded by itself, so that the parts add up: a height of 18.4 and an
        // ascent of 13.8 give 18, 14 and 4, where a rounded descent of 4.6 would give 5.
        metrics->descent = metrics->height - metrics->ascent;
        metrics->x_height = rounded(font.em() / 2);
        // Spaces are drawn where they carry an underline, which would otherwise break between
        // words.
        metrics->draw_spaces = underlined;
        _styles.push_back({font, underlined});
        return _styles.size();
    }

    /// Styles are counted from 1, since litehtml takes 0 for none.
    [[nodiscard]] const TextStyle& styleOf(litehtml::uint_ptr number) const {
        return _styles.at(number - 1);
    }

    // Rounded down, a word would eat into the narrow gaps beside it.
    int text_width(const char* text, litehtml::uint_ptr style) override {
        return static_cast<int>(std::ceil(styleOf(style).font.measure(decodeUtf8(text))));
    }

    void draw_text(litehtml::uint_ptr /*target*/, const char* text, litehtml::uint_ptr style,
                   litehtml::web_color color, const litehtml::position& position) override {
        const auto& [font, underlined] = styleOf(style);
        const Rect box = toRect(position);
        // The box of a list's number is as high as the line; that of a word, as its font.
        const double leading = std::max(0.0, box.height - rounded(font.lineHeight()));
        // Floored to keep the baseline on a whole pixel: a box of 22 around a font of 19 with an
        // ascent of 15 puts it at 1 + 15 below the top.
        const double baseline = box.y + std::floor(leading / 2) + rounded(font.ascent());
        addWord(decodeUtf8(text), font, {box.centre().x, baseline}, color);
        if (underlined) {
            const Rect line{box.x, baseline + font.em() * UNDERLINE_DROP_EMS, box.width, 1};
            marks.push_back({Box{.area = line, .pinY = 0}, color});
        }
    }

    // Numbers and letters come as text; every other kind of marker is drawn as a bullet.
    void draw_list_marker(litehtml::uint_ptr /*target*/,
                          const litehtml::list_marker& marker) override {
        const Font font = styleOf(marker.font).font.scaled(BULLET_SCALE);
        const Point centre = toRect(marker.pos).centre();
        // `addWord` takes the ascent off again, so the bullet's box is centred on the marker: with
        // an ascent of 15 and a line of 20, its top lies 10 above the centre.
        addWord(U"•", font, centre + Point{0, font.ascent() - font.lineHeight() / 2}, marker.color);
    }

    // Centred, a word shares the rounding of its width between the gaps on both sides.
    void addWord(std::u32string characters, const Font& font, Point baselineCentre,
                 const litehtml::web_color& color) {
        const double width = font.measure(characters);
        // A word 30.4 wide, for which `text_width` reserved 31, starts 0.3 inside its box.
        const Rect box{baselineCentre.x - width / 2, baselineCentre.y - font.ascent(), width,
                       font.lineHeight()};
        marks.push_back({Word{box, font, std::move(characters)}, color});
    }

    void draw_background(litehtml::uint_ptr /*target*/,
                         const litehtml::background_paint& background) override {
        // The root's background fills the page even where its own box is shorter.
        marks.push_back(
            {Box{background.is_root ? area : toRect(background.clip_box)}, background.color});
    }

    void draw_borders(litehtml::uint_ptr /*target*/, const litehtml::borders& borders,
                      const litehtml::position& position, bool /*root*/) override {
        const auto add = [this](const litehtml::border& border, const Box& line) {
            // Any other style, dashed or dotted too, is drawn as a solid line.
            if (border.width > 0 && border.style > litehtml::border_style_hidden) {
                marks.push_back({line, border.color});
            }
        };
        const auto& [x, y, width, height] = position;
        // Bound by position, so the names must follow the order of the fields in
        // `litehtml::borders`.
        const auto& [left, top, right, bottom, radii] = borders;
        add(left, {.area = Rect::ofPixels(x, y, left.width, height), .pinX = 0});
        // Pinned at its outer edge, as the bottom line is, so that a rounded thickness grows into
        // the box and not out of it.
        add(right,
            {.area = Rect::ofPixels(x + width - right.width, y, right.width, height), .pinX = 1});
        add(top, {.area = Rect::ofPixels(x, y, width, top.width), .pinY = 0});
        add(bottom,
            {.area = Rect::ofPixels(x, y + height - bottom.width, width, bottom.width), .pinY = 1});
    }

    void import_css(std::string& text, const std::string& url, std::string& /*base*/) override {
        text = _styleSheets(url);
    }

    void get_client_rect(litehtml::position& client) const override {
        client = {0, 0, rounded(_viewport.width), rounded(_viewport.height)};
    }

    void get_media_features(litehtml::media_features& media) const override {
        media = {};
        media.type = litehtml::media_type_screen;
        media.width = media.device_width = rounded(_viewport.width);
        media.height = media.device_height = rounded(_viewport.height);
        media.resolution = PIXELS_PER_INCH;
    }

    std::string _font;
    StyleSheets _styleSheets;
    Size _viewport;
    // Only ever appended to, so numbers stay valid across layouts; a deque also keeps references
    // to its elements valid as it grows.
    std::deque<TextStyle> _styles;
    litehtml::context _context;
    // Declared last to be destroyed first, while the context and the host's other members still
    // exist.
    litehtml::document::ptr _tree;
};

HtmlPage::HtmlPage(const std::string& html, std::string font, Size viewport,
                   StyleSheets styleSheets)
    : _document(
          std::make_unique<Document>(html, std::move(font), viewport, std::move(styleSheets))) {}

// Defined here, where `Document` is complete, as `unique_ptr` needs for deleting it.
HtmlPage::~HtmlPage() = default;

void HtmlPage::setViewport(Size viewport) {
    _document->layOut(viewport);
}

std::optional<std::string> HtmlPage::linkAt(Point point, const std::string& base) const {
    const char* link = _document->linkAt(rounded(point.x), rounded(point.y));
    if (link == nullptr || link[0] == '#') {
        return std::nullopt;
    }
    // Relative links are completed from the base: `c.html` on a page at `/a/b.html` leads to
    // `/a/c.html`.
    return litehtml::resolve(litehtml::url(base), litehtml::url(link)).string();
}

Rect HtmlPage::localBounds() const {
    return _document->area;
}

void HtmlPage::paint(Painter& painter) const {
    // Scrolled by whole pixels, lines and words keep their distances.
    painter.state.transform.ty = std::round(painter.state.transform.ty);
    for (const Mark& mark : _document->marks) {
        mark.paint(painter);
    }
}

} // namespace platform
