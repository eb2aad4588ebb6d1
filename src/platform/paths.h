// Where the game finds its assets and keeps the player's saves.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace tl {

// The folder of the running executable; empty when it cannot be found.
std::filesystem::path ExecutableDir();

// Asset roots in lookup order: --data DIR, else TRICKLINE_DATA, else the
// data/ folder beside the executable and the install prefix's
// share/trickline/ (those that exist).
std::vector<std::filesystem::path> DataRoots(const std::optional<std::string>& dataOverride);

// Every folder the game looks in for its assets, in that order, whether or
// not it exists.
std::vector<std::filesystem::path> DataCandidates(const std::optional<std::string>& dataOverride);

// Whether a folder holds the game's data (its levels, at the least).
bool HoldsGameData(const std::filesystem::path& root);

// None when a folder the game looks in holds its data; else the one line
// that says where it looked.
std::optional<std::string> MissingDataMessage(const std::optional<std::string>& dataOverride);

// The save folder: --save-dir DIR, else $XDG_DATA_HOME/trickline, else
// ~/.local/share/trickline. Not created here.
std::filesystem::path SaveDir(const std::optional<std::string>& saveOverride);

}  // namespace tl
