// ResourceLoader: packaged resources by path, relative to the data roots
// and without extension ("Levels/Location1/Level3", "location1_tiles_HD").
// A missing resource gives none and one log line. Textures and sounds are
// cached by path, so every user shares one object.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/sound.h"
#include "platform/texture.h"

namespace tl {

class ResourceLoader {
public:
    // Fills a texture from file bytes; the default reads only the PNG size.
    using ImageDecoder = std::function<bool(const std::vector<uint8_t>& bytes, Texture& out)>;
    // Fills a clip from file bytes; the default reads only the WAV or Ogg header.
    using SoundDecoder = std::function<bool(const std::vector<uint8_t>& bytes, SoundClip& out)>;

    ResourceLoader();
    void SetRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }
    const std::vector<std::filesystem::path>& Roots() const { return roots_; }
    void SetImageDecoder(ImageDecoder d) { imageDecoder_ = std::move(d); }
    void SetSoundDecoder(SoundDecoder d) { soundDecoder_ = std::move(d); }

    std::optional<std::string> LoadText(const std::string& path);
    std::optional<std::vector<uint8_t>> LoadBytes(const std::string& path);
    std::shared_ptr<Texture> LoadTexture(const std::string& path);
    std::shared_ptr<SoundClip> LoadSound(const std::string& path);
    // The file a resource path names, trying the given extensions in each
    // root (and its textures/, sounds/, fonts/ folders); none if absent.
    std::optional<std::filesystem::path> Resolve(const std::string& path,
                                                 const std::vector<std::string>& extensions) const;

private:
    std::vector<std::filesystem::path> roots_;
    ImageDecoder imageDecoder_;
    SoundDecoder soundDecoder_;
    std::map<std::string, std::shared_ptr<Texture>> textures_;
    std::map<std::string, std::shared_ptr<SoundClip>> sounds_;
};

// Reads a whole file; none when it cannot be opened.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);

}  // namespace tl
