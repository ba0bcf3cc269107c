// The game's fonts and their short names.
#pragma once

namespace belote {

struct FontName {
    static constexpr const char* Bellerrose = "bll";
    static constexpr const char* CenturyGothic = "cg";
    static constexpr const char* SnappyService = "ss";
    static constexpr const char* HelvicaNumber = "hl";
    static constexpr const char* DEVICE = "Arial";
};

struct FontsManagerUtils {
    /// Registers each short name with the files that the fonts' descriptor gives for it. Throws
    /// `AssetError` when one cannot be loaded.
    static void registerFonts();
};

} // namespace belote
