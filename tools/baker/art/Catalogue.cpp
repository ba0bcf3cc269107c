/*
 * Reads theme.json and manifest.json into textures, and expands a texture's templates into an SVG
 * document. The constructor flattens the theme first, because every texture starts from a copy of
 * its variables, then reads the atlases and last the single files. expand and resolve call each
 * other, so included files, variables and references to other textures may nest. The table of
 * variables by texture name is filled during construction and only read afterwards.
 */
#include "baker/art/Catalogue.h"

#include "baker/art/TextFile.h"

#include <nlohmann/json.hpp>

#include <stdexcept>

namespace belote {

namespace {

using nlohmann::json;

constexpr int DEFAULT_LARGEST_SCALE = 2;
constexpr std::string_view DOCUMENT =
    R"(<svg xmlns="http://www.w3.org/2000/svg" xmlns:xlink="http://www.w3.org/1999/xlink")"
    R"( width="{{w}}" height="{{h}}" viewBox="0 0 {{w}} {{h}}">{{>defs.svg}}{{>{{svg}}}}</svg>)";

json readJson(const std::filesystem::path& file) {
    try {
        return json::parse(readText(file));
    } catch (const json::exception& error) {
        throw std::runtime_error(file.string() + ": " + error.what());
    }
}

/// An object defines one variable for each of its fields, named `name.field`.
void define(Variables& variables, const std::string& name, const json& value) {
    // With {"card": {"w": 60}} the variable "card.w" becomes "60". Strings are stored bare, since
    // dump() would put quotes around them.
    if (!value.is_object()) {
        variables[name] = value.is_string() ? value.get<std::string>() : value.dump();
        return;
    }
    for (const auto& [field, inner] : value.items()) {
        define(variables, name + "." + field, inner);
    }
}

/// A list makes a family: there is one member for every combination of the lists' values.
std::vector<Variables> familyMembers(const json& entry, const Variables& theme) {
    // Each list multiplies the members so far: a = [x, y] and b = [1, 2] give x1, y1, x2, y2.
    // Fields of the entry override those of the theme. A list of objects makes their fields vary
    // together, and an empty list leaves no member.
    std::vector<Variables> members{theme};
    for (const auto& [name, value] : entry.items()) {
        std::vector<Variables> extended;
        for (const json& choice : value.is_array() ? value : json::array({value})) {
            for (const Variables& member : members) {
                define(extended.emplace_back(member), name, choice);
            }
        }
        members = std::move(extended);
    }
    return members;
}

/// The `<defs>` element of an SVG file.
std::string readDefinitions(const std::filesystem::path& file) {
    constexpr std::string_view END = "</defs>";
    const std::string svg = readText(file);
    const auto begin = svg.find("<defs>");
    const auto end = svg.find(END, begin);
    // One test covers both tags: when the opening one is missing, the second search starts at npos
    // and finds nothing either.
    if (end == std::string::npos) {
        throw std::runtime_error(file.string() + " has no <defs>");
    }
    return svg.substr(begin, end + END.size() - begin);
}

} // namespace

Catalogue::Catalogue(std::filesystem::path folder, const std::filesystem::path& courtFigures)
    : _folder(std::move(folder)), _courtFigures(readDefinitions(courtFigures)) {
    const json theme = readJson(_folder / "theme.json");
    for (const auto& [name, value] : theme.items()) {
        define(_theme, name, value);
    }
    const json manifest = readJson(_folder / "manifest.json");
    for (const auto& [atlasName, groups] : manifest.at("atlases").items()) {
        Atlas& atlas = _atlases.emplace_back(Atlas{atlasName});
        for (const auto& [groupName, group] : groups.items()) {
            atlas.groups.push_back({groupName, group.value("largestScale", DEFAULT_LARGEST_SCALE),
                                    readTextures(group.at("textures"))});
        }
    }
    _files = readTextures(manifest.at("files"));
}

std::string Catalogue::document(const Texture& texture) const {
    return expand(DOCUMENT, texture.variables);
}

std::vector<Texture> Catalogue::readTextures(const json& entries) {
    std::vector<Texture> textures;
    for (const auto& [pattern, entry] : entries.items()) {
        for (Variables& variables : familyMembers(entry, _theme)) {
            // Templates calculate with the size, which may itself be given as a placeholder.
            for (const char* side : {"w", "h"}) {
                // w is settled before h, so h may be calculated from it. Arithmetic takes only
                // plain numbers, so a size such as "{{card.w}}" has to be replaced by its value
                // first.
                variables[side] = resolve(side, variables);
            }
            const Texture& texture =
                textures.emplace_back(Texture{expand(pattern, variables), std::stoi(variables["w"]),
                                              std::stoi(variables["h"]), variables});
            // Pages are also baked at half scale, where a side of 63 would need 31.5 pixels.
            if (texture.width % 2 != 0 || texture.height % 2 != 0) {
                throw std::runtime_error(texture.name + " cannot be halved: its size is odd");
            }
            // The table spans all atlases and the files, so a name must be unique across the whole
            // manifest.
            if (!_variablesByTexture.emplace(texture.name, variables).second) {
                throw std::runtime_error(texture.name + " is listed twice");
            }
        }
    }
    return textures;
}

std::string Catalogue::expand(std::string_view text, const Variables& variables) const {
    return replacePlaceholders(
        text, [&](const std::string& placeholder) { return resolve(placeholder, variables); });
}

std::string Catalogue::resolve(const std::string& placeholder, const Variables& variables) const {
    if (placeholder == "courtFigures") {
        return _courtFigures;
    }
    // The prefixes are tested before evaluate, which would take a slash in a path for a division.
    // The included text sees the variables of the text that includes it.
    if (placeholder.starts_with('>')) {
        return expand(readText(_folder / placeholder.substr(1)), variables);
    }
    if (placeholder.starts_with('@')) {
        const auto other = _variablesByTexture.find(placeholder.substr(1));
        if (other == _variablesByTexture.end()) {
            throw std::runtime_error("unknown texture " + placeholder);
        }
        // Draws the other texture's SVG with that texture's own variables, without repeating the
        // wrapper and definitions of DOCUMENT. A document can refer to any texture, but names and
        // sizes only to those read earlier, as they are resolved during reading.
        return expand("{{>{{svg}}}}", other->second);
    }
    return expand(evaluate(placeholder, variables), variables);
}

} // namespace belote
