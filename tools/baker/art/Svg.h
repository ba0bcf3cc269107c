// Draws SVG documents, with librsvg.
#pragma once

#include "baker/art/Picture.h"

#include <string>

namespace belote {

/// Makes these the only fonts that drawings can use, whatever else the machine has installed.
void useOnlyFonts(const std::vector<std::filesystem::path>& files);

[[nodiscard]] Picture drawSvg(const std::string& document, int width, int height);

} // namespace belote
