// belote-baker: turns the sources in assets/ into the files that the game loads.
#include "baker/art/Art.h"
#include "baker/sounds/Sounds.h"

#include <CLI/CLI.hpp>

#include <iostream>

// Collects the input paths and the output folder from the command line, then bakes the art and
// after it the sounds into that folder. Wrong arguments or a request for help end the run inside
// CLI11_PARSE, which returns from main with the parser's exit code.
int main(int argc, char** argv) {
    CLI::App app("Bakes the assets of Belote.", "belote-baker");
    belote::ArtSettings art;
    std::filesystem::path outDir;
    app.add_option("--art", art.sources, "The folder of the SVG sources and their manifest")
        ->required()
        ->check(CLI::ExistingDirectory);
    app.add_option("--court-figures", art.courtFigures, "The SVG deck that has the court figures")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--fonts", art.fonts, "The fonts that pictures may use")
        ->required()
        ->check(CLI::ExistingFile);
    app.add_option("--previews", art.previews, "Also write contact sheets into this folder");
    app.add_option("--out", outDir, "The folder to bake into")->required();
    CLI11_PARSE(app, argc, argv);

    // An exception from the art skips the sounds as well; its message goes to the error stream and
    // the exit code is 1.
    try {
        belote::bakeArt(art, outDir);
        belote::bakeSounds(outDir);
    } catch (const std::exception& error) {
        std::cerr << "belote-baker: " << error.what() << '\n';
        return 1;
    }
    return 0;
}
