// Reads OpenType and TrueType fonts with SDL_ttf.
#pragma once

#include "platform/display/Font.h"

namespace platform {

class SdlFontLoader : public FontLoader {
public:
    [[nodiscard]] std::shared_ptr<FontFace> load(const std::filesystem::path& file) override;
};

} // namespace platform
