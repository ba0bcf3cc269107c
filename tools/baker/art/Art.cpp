/*
 * Turns the textures of a Catalogue into packed pages, a JSON index for each atlas, and single
 * picture files. bakeArt sets the fonts and then runs ArtBaker, which starts a thread for each
 * atlas and each file, and one more for each group inside an atlas. A group is drawn, packed and
 * saved once per scale; its page descriptions come back through futures and are joined into the
 * atlas's index. The threads share the catalogue, which none of them changes.
 */
#include "baker/art/Art.h"

#include "baker/art/Catalogue.h"
#include "baker/art/Page.h"
#include "baker/art/Svg.h"
#include "baker/art/TextFile.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <future>

namespace belote {

namespace {

namespace fs = std::filesystem;
using nlohmann::json;

/// The usual screen, 720x1280, draws at 1.14 pixels to the point: 1.25x gives it what it needs
/// with two fifths of the pixels of 2x; 1.5x serves the screens between.
constexpr std::array SCALES{0.5, 1.0, 1.25, 1.5, 2.0};
constexpr double SHEET_GREY = 0.4;

/// Runs `work` on a thread of its own; an error says which `subject` it came from.
template <typename Work>
auto inBackground(const std::string& subject, Work work) {
    // The lambda owns copies of both arguments, but whatever `work` captured by reference must
    // outlive the thread. Nested calls stack their subjects, so a failure reads "atlas: group:
    // texture: reason".
    return std::async(std::launch::async, [subject, work] {
        try {
            return work();
        } catch (const std::exception& error) {
            throw std::runtime_error(subject + ": " + error.what());
        }
    });
}

// Regions are matched to names by index, so the page must have been packed from the group's
// textures in their own order. They are in pixels of this page, margins left out.
json describe(const Page& page, const TextureGroup& group, const std::string& file, double scale) {
    json regions;
    for (std::size_t i = 0; i < page.regions.size(); ++i) {
        const auto& [x, y, width, height] = page.regions[i];
        regions[group.textures[i].name] = {x, y, width, height};
    }
    return {{"file", file},
            {"scale", scale},
            {"width", page.picture.width()},
            {"height", page.picture.height()},
            {"regions", regions}};
}

void writePreviews(const TextureGroup& group, std::vector<Picture>& pictures,
                   const fs::path& folder) {
    fs::create_directories(folder / "textures");
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        pictures[i].savePng(folder / "textures" / (group.textures[i].name + ".png"));
    }
    Picture sheet = packPage(pictures).picture;
    const Picture::Canvas canvas = sheet.canvas();
    // DEST_OVER paints the grey behind what is already there, so it shows only through clear or
    // half-clear pixels.
    cairo_set_operator(canvas.get(), CAIRO_OPERATOR_DEST_OVER);
    cairo_set_source_rgb(canvas.get(), SHEET_GREY, SHEET_GREY, SHEET_GREY);
    cairo_paint(canvas.get());
    sheet.savePng(folder / (group.name + ".png"));
}

class ArtBaker {
public:
    ArtBaker(const ArtSettings& settings, fs::path outDir)
        : _catalogue(settings.sources, settings.courtFigures), _previews(settings.previews),
          _outDir(std::move(outDir)) {}

    void bake() const {
        // Pages of groups that no longer exist must not stay behind.
        fs::remove_all(atlasFolder());
        // Also creates the output folder when it is missing, so it must come before the file jobs
        // start.
        fs::create_directories(atlasFolder());
        std::vector<std::future<void>> jobs;
        for (const Atlas& atlas : _catalogue.atlases()) {
            jobs.push_back(inBackground(atlas.name, [&] { bakeAtlas(atlas); }));
        }
        for (const Texture& file : _catalogue.files()) {
            jobs.push_back(inBackground(file.name, [&] { bakeFile(file); }));
        }
        // get() rethrows the first failure in list order. The futures left over still wait for
        // their threads when the vector is destroyed, so no job outlives the catalogue it refers
        // to.
        for (auto& job : jobs) {
            job.get();
        }
    }

private:
    [[nodiscard]] fs::path atlasFolder() const { return _outDir / "atlases"; }

    [[nodiscard]] Picture draw(const Texture& texture, double scale) const {
        try {
            // Sizes are cut to whole pixels: a width of 30 becomes 15 at 0.5 and 37 at 1.25.
            return drawSvg(_catalogue.document(texture), static_cast<int>(texture.width * scale),
                           static_cast<int>(texture.height * scale));
        } catch (const std::exception& error) {
            throw std::runtime_error(texture.name + ": " + error.what());
        }
    }

    void bakeFile(const Texture& texture) const {
        const fs::path file = _outDir / texture.name;
        if (file.extension() == ".svg") {
            writeText(file, _catalogue.document(texture));
        } else if (file.extension() == ".png") {
            draw(texture, 1).savePng(file);
        } else {
            draw(texture, 1).saveQoi(file);
        }
    }

    void bakeAtlas(const Atlas& atlas) const {
        json textures;
        std::vector<std::future<json>> jobs;
        for (const TextureGroup& group : atlas.groups) {
            jobs.push_back(inBackground(group.name, [&] { return bakeGroup(atlas, group); }));
            for (const Texture& texture : group.textures) {
                textures[texture.name] = {{"width", texture.width}, {"height", texture.height}};
            }
        }
        json pages = json::array();
        for (auto& job : jobs) {
            // Waiting in list order keeps the pages in the order of the groups, whichever thread
            // ends first.
            const json groupPages = job.get();
            pages.insert(pages.end(), groupPages.begin(), groupPages.end());
        }
        writeText(atlasFolder() / (atlas.name + ".json"),
                  json{{"textures", textures}, {"pages", pages}}.dump());
    }

    /// Returns the descriptions of the group's pages.
    [[nodiscard]] json bakeGroup(const Atlas& atlas, const TextureGroup& group) const {
        json pages = json::array();
        for (const double scale : SCALES) {
            if (scale > group.largestScale) {
                continue;
            }
            std::vector<Picture> pictures;
            for (const Texture& texture : group.textures) {
                pictures.push_back(draw(texture, scale));
            }
            // Previews are made once, from the largest drawing, which needs largestScale to be one
            // of SCALES. With 1, the scales 0.5 and 1 are baked and the previews come from the
            // second.
            if (scale == group.largestScale && !_previews.empty()) {
                writePreviews(group, pictures, _previews);
            }
            // The group's name keeps apart the pages of one atlas and scale, which several threads
            // may write at the same time.
            const std::string file = fmt::format("{}@{}x-{}.qoi", atlas.name, scale, group.name);
            const Page page = packPage(pictures);
            page.picture.saveQoi(atlasFolder() / file);
            pages.push_back(describe(page, group, file, scale));
        }
        return pages;
    }

    Catalogue _catalogue;
    fs::path _previews;
    fs::path _outDir;
};

} // namespace

void bakeArt(const ArtSettings& settings, const fs::path& outDir) {
    // The font configuration is global to the process, so it has to be in place before the drawing
    // threads start.
    useOnlyFonts(settings.fonts);
    ArtBaker(settings, outDir).bake();
}

} // namespace belote
