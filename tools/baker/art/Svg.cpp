/*
 * Renders SVG text into a Picture and fixes which fonts it may use. The fonts are a setting of the
 * whole process, so useOnlyFonts has to run before the first drawSvg. Each drawing parses its
 * document anew with a handle of its own. Failures of librsvg become exceptions that carry its
 * message.
 */
#include "baker/art/Svg.h"

#include <fontconfig/fontconfig.h>
#include <librsvg/rsvg.h>

#include <stdexcept>

namespace belote {

namespace {

[[noreturn]] void fail(GError* error) {
    // Takes ownership of the error; the exception copies the message before it is freed.
    const std::unique_ptr<GError, decltype(&g_error_free)> owned(error, g_error_free);
    throw std::runtime_error(error->message);
}

} // namespace

void useOnlyFonts(const std::vector<std::filesystem::path>& files) {
    const std::unique_ptr<FcConfig, decltype(&FcConfigDestroy)> config(FcConfigCreate(),
                                                                       FcConfigDestroy);
    for (const auto& file : files) {
        if (!FcConfigAppFontAddFile(config.get(), reinterpret_cast<const FcChar8*>(file.c_str()))) {
            throw std::runtime_error("cannot read the font " + file.string());
        }
    }
    // Reached only once every font is added, so a failure leaves the previous configuration in
    // force.
    FcConfigSetCurrent(config.get());
}

Picture drawSvg(const std::string& document, int width, int height) {
    GError* error = nullptr;
    const std::unique_ptr<RsvgHandle, decltype(&g_object_unref)> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(document.data()), document.size(),
                                  &error),
        g_object_unref);
    if (!handle) {
        fail(error);
    }
    Picture picture(width, height);
    // The document states its nominal size; the viewport scales it to the pixels asked for.
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    if (!rsvg_handle_render_document(handle.get(), picture.canvas().get(), &viewport, &error)) {
        fail(error);
    }
    return picture;
}

} // namespace belote
