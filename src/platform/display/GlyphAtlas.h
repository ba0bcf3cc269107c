// The glyphs drawn so far, of every font and size, on one page that grows with need.
#pragma once

#include "platform/display/Texture.h"

#include <map>

namespace platform {

class FontFace;

class GlyphAtlas {
public:
    struct Glyph {
        /// On the page.
        Rect region;
        /// In pixels from the start of the baseline.
        Rect area;
    };

    /// The glyph for a pen `penX` pixels along the baseline; none for a blank. This may start a
    /// new page. Frames that were drawn from the old one keep it alive.
    [[nodiscard]] std::optional<Glyph> place(FontFace& face, char32_t character, double emPixels,
                                             double penX);

    [[nodiscard]] const std::shared_ptr<TexturePage>& page() const { return _page; }

private:
    /// The em and the pen's place within its pixel are counted in sub-pixels.
    struct Key {
        FontFace* face;
        char32_t character;
        int em;
        int phase;

        // NOLINTNEXTLINE(modernize-use-nullptr): it takes the 0 of a comparison for a pointer.
        auto operator<=>(const Key&) const = default;
    };

    std::optional<Glyph> render(const Key& key);
    std::optional<Rect> store(const Bitmap& picture);
    void startPage(int side);

    std::shared_ptr<TexturePage> _page;
    std::map<Key, std::optional<Glyph>> _glyphs;
    // Glyphs are put side by side on shelves, each as high as its highest glyph.
    int _shelfTop = 0;
    int _shelfHeight = 0;
    int _shelfFilled = 0;
};

} // namespace platform
