#include "platform/desktop/SdlFontLoader.h"

#include "platform/desktop/Sdl.h"
#include "platform/runtime/Pictures.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <unordered_map>

namespace platform {
namespace {

/// SDL_ttf measures in whole pixels, so measures are taken from an em that dwarfs the rounding.
constexpr int REFERENCE_EM = 2000;

void closeFont(TTF_Font* font) {
    TTF_CloseFont(font);
    TTF_Quit();
}

using FontPtr = sdl::Owned<TTF_Font, closeFont>;

/// SDL_ttf counts its users: it lasts as long as any of its fonts.
FontPtr openFont(const std::filesystem::path& file) {
    if (TTF_Init() != 0) {
        throw sdl::Error("Cannot draw text");
    }
    FontPtr font(TTF_OpenFont(file.c_str(), REFERENCE_EM));
    if (!font) {
        TTF_Quit();
        throw AssetError(file);
    }
    TTF_SetFontHinting(font.get(), TTF_HINTING_NONE);
    return font;
}

/// Few fonts have the no-break spaces of French punctuation.
char32_t drawnAs(char32_t character) {
    return character == U'\u00A0' || character == U'\u202F' ? U' ' : character;
}

/// In pixels from the pen, with the y axis pointing up.
struct Metrics {
    int left = 0;
    int right = 0;
    int bottom = 0;
    int top = 0;
    int advance = 0;
};

Metrics metricsOf(TTF_Font* font, char32_t character) {
    Metrics metrics;
    TTF_GlyphMetrics32(font, drawnAs(character), &metrics.left, &metrics.right, &metrics.bottom,
                       &metrics.top, &metrics.advance);
    return metrics;
}

double inEms(int referencePixels) {
    return static_cast<double>(referencePixels) / REFERENCE_EM;
}

class SdlFontFace : public FontFace {
public:
    explicit SdlFontFace(const std::filesystem::path& file)
        : _measuring(openFont(file)), _drawing(openFont(file)),
          _capHeight(inEms(metricsOf(_measuring.get(), U'H').top)) {}

    double advance(char32_t character) override {
        const auto [entry, isNew] = _advances.try_emplace(character);
        if (isNew) {
            entry->second = inEms(metricsOf(_measuring.get(), character).advance);
        }
        return entry->second;
    }

    double kerning(char32_t first, char32_t second) override {
        if (std::max(first, second) > UINT16_MAX) {
            return 0;
        }
        const auto [entry, isNew] = _kernings.try_emplace(std::uint64_t{first} << 32U | second);
        if (isNew) {
            entry->second = measureKerning(drawnAs(first), drawnAs(second));
        }
        return entry->second;
    }

    double capHeight() override { return _capHeight; }

    Coverage rasterise(char32_t character, int emPixels) override {
        TTF_Font* font = _drawing.get();
        if (std::exchange(_drawingEm, emPixels) != emPixels) {
            TTF_SetFontSize(font, emPixels);
        }
        const Metrics glyph = metricsOf(font, character);
        // With these colours, the palette index of a pixel is its coverage.
        const sdl::Surface line(TTF_RenderGlyph32_Shaded(font, drawnAs(character),
                                                         {255, 255, 255, 255}, {0, 0, 0, 255}));
        if (!line) {
            return {};
        }
        // The line grows to the left and upwards around a glyph that sticks out of it.
        const int x = std::max(glyph.left, 0);
        const int y = std::max(TTF_FontAscent(font) - glyph.top, 0);
        Coverage coverage{glyph.left, -glyph.top, std::min(glyph.right - glyph.left, line->w - x),
                          std::min(glyph.top - glyph.bottom, line->h - y)};
        for (int row = 0; coverage.width > 0 && row < coverage.height; ++row) {
            const auto* start =
                static_cast<const std::uint8_t*>(line->pixels) + (y + row) * line->pitch + x;
            coverage.values.insert(coverage.values.end(), start, start + coverage.width);
        }
        return coverage;
    }

private:
    // SDL_ttf's own look-up knows only the old kerning table, but its shaping also reads GPOS:
    // the kerning is what the first character adds to a line, less its advance.
    double measureKerning(char32_t first, char32_t second) {
        constexpr char32_t NO_LIGATURE = U'\u200C';
        // The last letter keeps the ink of the pair away from the end of the line.
        const std::u32string rest{second, U'H'};
        const int added = lineLength(std::u32string{first, NO_LIGATURE} + rest) - lineLength(rest);
        return inEms(added) - advance(first);
    }

    /// From the pen's start; SDL_ttf also counts the ink to the left of it.
    int lineLength(const std::u32string& line) {
        const std::vector<Uint16> text(line.c_str(), line.c_str() + line.size() + 1);
        int width = 0;
        TTF_SizeUNICODE(_measuring.get(), text.data(), &width, nullptr);
        return width + std::min(metricsOf(_measuring.get(), line.front()).left, 0);
    }

    FontPtr _measuring;
    FontPtr _drawing;
    int _drawingEm = REFERENCE_EM;
    double _capHeight;
    std::unordered_map<char32_t, double> _advances;
    std::unordered_map<std::uint64_t, double> _kernings;
};

} // namespace

std::shared_ptr<FontFace> SdlFontLoader::load(const std::filesystem::path& file) {
    return std::make_shared<SdlFontFace>(file);
}

} // namespace platform
