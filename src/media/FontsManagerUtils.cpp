/*
 * Reads the JSON descriptor in the fonts folder and registers five families under their short
 * names, each with a regular face, a bold face and a scale. Faces are loaded on first use and
 * shared through a map that lives for one call.
 */
#include "media/FontsManagerUtils.h"

#include "platform/display/Font.h"
#include "platform/runtime/Files.h"
#include "platform/runtime/Pictures.h"
#include "platform/runtime/Runtime.h"

#include <nlohmann/json.hpp>

namespace belote {

using namespace platform;

void FontsManagerUtils::registerFonts() {
    const Runtime& runtime = Runtime::current();
    const auto folder = runtime.options.applicationDir / "fonts";
    const auto descriptor = folder / "fonts.json";

    // Families share files, and so their glyphs.
    std::map<std::string, std::shared_ptr<FontFace>> faces;
    const auto faceOf = [&](const std::string& file) {
        // The look-up creates a null pointer for a new file, so null means not loaded yet. Through
        // the reference, the loaded face lands in the map.
        auto& face = faces[file];
        if (!face) {
            face = runtime.devices.fonts->load(folder / file);
        }
        return face;
    };

    try {
        // An unreadable descriptor becomes an empty text, which the parser rejects, so it ends in
        // the same AssetError as malformed JSON or a missing family or key.
        const auto families = nlohmann::json::parse(readFile(descriptor).value_or(""));
        for (const char* name :
             {FontName::Bellerrose, FontName::CenturyGothic, FontName::SnappyService,
              FontName::HelvicaNumber, FontName::DEVICE}) {
            const auto& family = families.at(name);
            Fonts::current().add(name, {faceOf(family.at("file")), faceOf(family.at("boldFile")),
                                        family.at("scale")});
        }
    } catch (const nlohmann::json::exception&) {
        throw AssetError(descriptor);
    }
}

} // namespace belote
