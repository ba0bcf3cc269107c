// Everything that assets/art/ describes: each texture, its page, and the SVG that draws it.
#pragma once

#include "baker/art/Template.h"

#include <nlohmann/json_fwd.hpp>

#include <filesystem>
#include <vector>

namespace belote {

struct Texture {
    std::string name;
    int width = 0;
    int height = 0;
    Variables variables;
};

/// Textures that are drawn together, and so share a page at each scale.
struct TextureGroup {
    std::string name;
    int largestScale = 0;
    std::vector<Texture> textures;
};

struct Atlas {
    std::string name;
    std::vector<TextureGroup> groups;
};

class Catalogue {
public:
    Catalogue(std::filesystem::path folder, const std::filesystem::path& courtFigures);

    [[nodiscard]] const std::vector<Atlas>& atlases() const { return _atlases; }

    /// The pictures that are files of their own, each named after its file.
    [[nodiscard]] const std::vector<Texture>& files() const { return _files; }

    /// A complete SVG document, with the shared definitions and no placeholder left.
    [[nodiscard]] std::string document(const Texture& texture) const;

private:
    [[nodiscard]] std::vector<Texture> readTextures(const nlohmann::json& entries);
    [[nodiscard]] std::string expand(std::string_view text, const Variables& variables) const;
    [[nodiscard]] std::string resolve(const std::string& placeholder,
                                      const Variables& variables) const;

    std::filesystem::path _folder;
    std::string _courtFigures;
    Variables _theme;
    std::map<std::string, Variables> _variablesByTexture;
    std::vector<Atlas> _atlases;
    std::vector<Texture> _files;
};

} // namespace belote
