// Decodes pictures with SDL_image, once their headers have shown them to be small enough.
#pragma once

#include "platform/runtime/Devices.h"

namespace platform {

class SdlImageDecoder : public ImageDecoder {
public:
    SdlImageDecoder();

    [[nodiscard]] std::optional<Bitmap> decode(std::string_view bytes,
                                               std::size_t maxPixels) const override;
};

} // namespace platform
