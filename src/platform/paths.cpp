/*
 * Chooses the asset and save folders: an explicit override wins, then the environment, then a
 * default. An environment variable that is set but empty counts as unset.
 */
#include "platform/paths.h"

#include <cstdlib>

namespace tl {

namespace fs = std::filesystem;

fs::path ExecutableDir() {
    std::error_code ec;
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

std::vector<fs::path> DataRoots(const std::optional<std::string>& dataOverride) {
    // An override is returned alone and untested; only the default candidates below must exist.
    if (dataOverride) return {fs::path(*dataOverride)};
    if (const char* env = std::getenv("TRICKLINE_DATA"); env && *env) return {fs::path(env)};
    std::vector<fs::path> roots;
    fs::path exeDir = ExecutableDir();
    std::error_code ec;
    // For /opt/t/bin/game these are /opt/t/bin/data and /opt/t/share/trickline.
    for (const fs::path& candidate : {exeDir / "data", exeDir.parent_path() / "share" / "trickline"})
        if (!exeDir.empty() && fs::is_directory(candidate, ec)) roots.push_back(candidate);
    return roots;
}

fs::path SaveDir(const std::optional<std::string>& saveOverride) {
    if (saveOverride) return fs::path(*saveOverride);
    // A relative XDG_DATA_HOME is ignored, as the XDG specification asks.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "trickline";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "trickline";
}

}  // namespace tl
