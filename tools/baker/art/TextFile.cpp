/*
 * Text files are read whole through zlib, which passes uncompressed files through unchanged, and a
 * failure in either direction becomes an exception.
 */
#include "baker/art/TextFile.h"

#include <zlib.h>

#include <array>
#include <fstream>
#include <memory>
#include <stdexcept>

namespace belote {

std::string readText(const std::filesystem::path& file) {
    const std::unique_ptr<gzFile_s, decltype(&gzclose)> input(gzopen(file.c_str(), "rb"), gzclose);
    std::string text;
    std::array<char, 16384> buffer{};
    // A file that did not open skips the loop and keeps the -1, so it ends in the same throw as a
    // read error; an empty file leaves 0 and gives an empty text.
    int count = -1;
    while (input && (count = gzread(input.get(), buffer.data(), buffer.size())) > 0) {
        text.append(buffer.data(), count);
    }
    if (count < 0) {
        throw std::runtime_error("cannot read " + file.string());
    }
    return text;
}

void writeText(const std::filesystem::path& file, const std::string& text) {
    std::ofstream output(file, std::ios::binary);
    // Without the flush, a write that fails while the buffer is emptied would show up only in the
    // destructor, which reports nothing.
    if (!(output << text << std::flush)) {
        throw std::runtime_error("cannot write " + file.string());
    }
}

} // namespace belote
