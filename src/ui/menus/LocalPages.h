// The file names of the pages that ship with the application, to which the menus lead.
#pragma once

namespace belote {

struct LocalPages {
    static constexpr const char* RULES = "regras_fr_FR.html";
    static constexpr const char* SINGLE_PLAYER = "jogando-sozinho_fr_FR.html";
    static constexpr const char* PRIVACY = "termos_fr_FR.html";
};

} // namespace belote
