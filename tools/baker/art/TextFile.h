// Whole text files, read and written; a failure throws and names the file.
#pragma once

#include <filesystem>
#include <string>

namespace belote {

/// Reads a plain or a gzip-compressed file.
[[nodiscard]] std::string readText(const std::filesystem::path& file);

void writeText(const std::filesystem::path& file, const std::string& text);

} // namespace belote
