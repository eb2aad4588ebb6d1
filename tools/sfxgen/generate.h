// Writes every clip (WAV), its manifest and every piece of music (Ogg
// Vorbis) into a folder, and the review page that shows them.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace sfx {

struct MadeSound {
    std::string name;
    std::filesystem::path file;
    std::string kind;  // "loop", "one-shot" or "music"
    float seconds = 0;
    float loudestDb = 0;  // RMS of the loudest 100 ms, dBFS
    float peakDb = 0;
    std::string sounds;  // what a player hears
};

// Beside the clips: what the scenes make of them.
inline constexpr const char* kManifestFile = "manifest.json";

struct GenerateOptions {
    bool clips = true;
    bool music = true;
    std::string soundFont;
};

// False with a one-line error when a file cannot be written or the
// SoundFont cannot be read.
bool Generate(const std::filesystem::path& dir, const GenerateOptions& options, std::vector<MadeSound>& made,
              std::string& error);

// Draws a spectrogram of each made sound with sox and writes index.html.
bool WritePreviewPage(const std::filesystem::path& dir, const std::vector<MadeSound>& made, std::string& error);

}  // namespace sfx
