// Fonts by short name, measured in any unit and drawn at the pixel size that they really have.
#pragma once

#include "platform/display/GlyphAtlas.h"

#include <filesystem>
#include <map>
#include <string>

namespace platform {

class Painter;

/// One font file. Its measures are in ems and do not depend on the size drawn.
class FontFace {
public:
    /// How much of each pixel a glyph covers, from 0 to 255, row by row from the top.
    struct Coverage {
        /// From the pen on the baseline to the top left pixel; `top` is negative above it.
        int left = 0;
        int top = 0;
        int width = 0;
        int height = 0;
        std::vector<std::uint8_t> values;
    };

    virtual ~FontFace() = default;

    [[nodiscard]] virtual double advance(char32_t character) = 0;
    [[nodiscard]] virtual double kerning(char32_t first, char32_t second) = 0;
    [[nodiscard]] virtual double capHeight() = 0;

    /// The glyph, unhinted, with an em of that many pixels.
    [[nodiscard]] virtual Coverage rasterise(char32_t character, int emPixels) = 0;
};

class FontLoader {
public:
    virtual ~FontLoader() = default;

    /// Throws `AssetError` when the file is no font.
    [[nodiscard]] virtual std::shared_ptr<FontFace> load(const std::filesystem::path& file) = 0;
};

struct FontFamily {
    std::shared_ptr<FontFace> regular;
    std::shared_ptr<FontFace> bold;
    /// The em of a text of size 1, which evens out faces that look large or small.
    double scale = 1;
};

/// A face at one size, in the units of whoever draws with it.
class Font {
public:
    Font(FontFace& face, double em) : _face(&face), _em(em) {}

    [[nodiscard]] double em() const { return _em; }
    [[nodiscard]] double lineHeight() const { return _em * 1.2; }

    /// From the top of a line down to its baseline. Capitals stand in the middle of the line.
    [[nodiscard]] double ascent() const { return (lineHeight() + _face->capHeight() * _em) / 2; }

    [[nodiscard]] double measure(std::u32string_view line) const;
    [[nodiscard]] Font scaled(double factor) const { return {*_face, _em * factor}; }

    /// Draws one line with its top left corner at the origin.
    void draw(Painter& painter, std::u32string_view line, Point origin, Color color) const;

private:
    FontFace* _face;
    double _em;
};

/// The fonts of this run, and the one atlas that holds the glyphs of them all.
class Fonts {
public:
    [[nodiscard]] static Fonts& current();

    void add(std::string name, FontFamily family);

    /// Throws for a name that was never added.
    [[nodiscard]] Font get(std::string_view name, double size, bool bold = false) const;

    GlyphAtlas atlas;

private:
    std::map<std::string, FontFamily, std::less<>> _families;
};

/// The characters of a UTF-8 text; a malformed sequence becomes U+FFFD.
[[nodiscard]] std::u32string decodeUtf8(std::string_view text);

} // namespace platform
