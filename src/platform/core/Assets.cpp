/*
 * Resolves asset names against one folder found from the running executable, and reads, tests or
 * lists what lies there. Every function goes through Path, so whichever is called first triggers
 * the search and may throw when no folder is found.
 */
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/core/Data.h"
#include "platform/core/Log.h"

namespace sf::Assets {
namespace {

namespace fs = std::filesystem;

fs::path FindFolder() {
    const fs::path home = fs::read_symlink("/proc/self/exe").parent_path();
    for (const char* place : {"assets", "../share/shatterfield/assets"}) {
        if (fs::is_directory(home / place)) return home / place;
    }
    throw AssetError(fmt::format("the game's assets are missing: they belong in {}", (home / "assets").string()));
}

}  // namespace

std::string Path(std::string_view name) {
    // Searched once, on first use; if the search throws, the next call tries again.
    static const fs::path folder = FindFolder();
    return folder / name;
}

bool Exists(std::string_view name) {
    std::error_code ignored;
    return fs::is_regular_file(Path(name), ignored);
}

std::string Read(std::string_view name) {
    std::ifstream file(Path(name), std::ios::binary);
    // Opening a folder as a stream can succeed on Linux, so Exists also demands a regular file.
    if (!file || !Exists(name)) throw AssetError(fmt::format("{}: the asset is missing or cannot be read", name));
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return std::move(bytes).str();
}

std::vector<std::string> List(std::string_view folder) {
    const fs::path root = Path(folder);
    if (!fs::is_directory(root)) throw AssetError(fmt::format("{}: the asset folder is missing", folder));
    std::vector<std::string> names;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        if (entry.is_regular_file()) names.push_back(entry.path().lexically_relative(root));
    }
    // Directory iteration has no set order.
    std::ranges::sort(names);
    return names;
}

}  // namespace sf::Assets
