/*
 * Turns extensionless resource paths into files and their contents. Each Load method passes its
 * own extension list to Resolve, reads the file found with ReadFileBytes and logs one line on
 * failure. Textures and sounds then go through a replaceable decoder and are cached; text and
 * bytes are read afresh on each call.
 */
#include "platform/resources.h"

#include <fstream>
#include <iterator>

#include "platform/log.h"

namespace tl {

namespace {
// Order is priority. The empty entry, tried last, lets a path that already carries its extension
// match.
const std::vector<std::string> kTextExtensions = {".txt", ""};
const std::vector<std::string> kByteExtensions = {".bytes", ".bin", ""};
const std::vector<std::string> kTextureExtensions = {".png"};
const std::vector<std::string> kSoundExtensions = {".wav", ".ogg"};
// The empty entry is the root itself, searched before its folders.
const std::vector<std::string> kSubfolders = {"", "textures", "sounds", "fonts"};

bool SafeRelative(const std::string& path) {
    // Resource paths name packaged files; never let one climb out of a root.
    std::filesystem::path p(path);
    if (path.empty() || p.is_absolute()) return false;
    // Whole components are compared, so "a..b" passes while "a/../b" is refused.
    for (const auto& part : p)
        if (part == "..") return false;
    return true;
}
}  // namespace

std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file) {
    // Opened at the end so that tellg gives the size; the seek below returns to the start before
    // reading.
    std::ifstream in(file, std::ios::binary | std::ios::ate);
    if (!in) return std::nullopt;
    // One read of the whole file: textures and sounds are megabytes, and
    // a byte-at-a-time copy made loading a level cost more than riding it.
    const std::streamoff size = in.tellg();
    if (size < 0) return std::nullopt;
    std::vector<uint8_t> bytes(static_cast<size_t>(size));
    in.seekg(0);
    // An empty file skips the read and gives an empty vector, which callers can tell from a
    // failure.
    if (size > 0 && !in.read(reinterpret_cast<char*>(bytes.data()), size)) return std::nullopt;
    return bytes;
}

ResourceLoader::ResourceLoader() {
    imageDecoder_ = [](const std::vector<uint8_t>& bytes, Texture& out) {
        return ReadPngSize(bytes, out.width, out.height);
    };
    soundDecoder_ = ReadSoundInfo;
}

std::optional<std::filesystem::path> ResourceLoader::Resolve(
    const std::string& path, const std::vector<std::string>& extensions) const {
    if (!SafeRelative(path)) return std::nullopt;
    std::error_code ec;
    // The root is the outermost loop, so a match in any folder of an earlier root beats one in a
    // later root. For "tiles" as a texture, tiles.png and textures/tiles.png are both tried in the
    // first root before the second is looked at.
    for (const auto& root : roots_)
        for (const auto& sub : kSubfolders)
            for (const auto& ext : extensions) {
                // The extension is appended rather than replaced, so "v1.2" becomes "v1.2.png".
                std::filesystem::path candidate = (sub.empty() ? root : root / sub) / (path + ext);
                // The error-code form makes a candidate that cannot be examined count as absent
                // instead of throwing.
                if (std::filesystem::is_regular_file(candidate, ec)) return candidate;
            }
    return std::nullopt;
}

std::optional<std::string> ResourceLoader::LoadText(const std::string& path) {
    auto file = Resolve(path, kTextExtensions);
    auto bytes = file ? ReadFileBytes(*file) : std::nullopt;
    if (!bytes) {
        Log("Resource not found: " + path);
        return std::nullopt;
    }
    return std::string(bytes->begin(), bytes->end());
}

std::optional<std::vector<uint8_t>> ResourceLoader::LoadBytes(const std::string& path) {
    auto file = Resolve(path, kByteExtensions);
    auto bytes = file ? ReadFileBytes(*file) : std::nullopt;
    if (!bytes) Log("Resource not found: " + path);
    return bytes;
}

std::shared_ptr<Texture> ResourceLoader::LoadTexture(const std::string& path) {
    // The key is the path as given. Changing the roots or the decoder later does not refresh
    // entries already cached.
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    auto file = Resolve(path, kTextureExtensions);
    auto bytes = file ? ReadFileBytes(*file) : std::nullopt;
    if (!bytes) {
        Log("Texture not found: " + path);
        return nullptr;
    }
    auto tex = std::make_shared<Texture>();
    tex->name = path;
    // Decoding comes before caching, so a failure is not remembered and the next request tries the
    // file again.
    if (!imageDecoder_(*bytes, *tex)) {
        Log("Texture could not be read: " + file->string());
        return nullptr;
    }
    textures_[path] = tex;
    return tex;
}

std::shared_ptr<SoundClip> ResourceLoader::LoadSound(const std::string& path) {
    // Sounds have their own map, so a sound and a texture may share a path.
    if (auto it = sounds_.find(path); it != sounds_.end()) return it->second;
    auto file = Resolve(path, kSoundExtensions);
    auto bytes = file ? ReadFileBytes(*file) : std::nullopt;
    if (!bytes) {
        Log("Sound not found: " + path);
        return nullptr;
    }
    auto clip = std::make_shared<SoundClip>();
    clip->name = path;
    if (!soundDecoder_(*bytes, *clip)) {
        Log("Sound could not be read: " + file->string());
        return nullptr;
    }
    sounds_[path] = clip;
    return clip;
}

}  // namespace tl
