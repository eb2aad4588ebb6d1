/*
 * Works out where the game reads its data and keeps its saves, from the caller's override, the
 * environment and fallback folders, in that order. DataCandidates builds the ordered list of data
 * places; DataRoots filters it and MissingDataMessage probes it, so both judge the same places.
 * Nothing is cached or created here.
 */
#include "platform/paths.h"

#include <cstdlib>

#include "platform/printable_text.h"

namespace tl {

namespace fs = std::filesystem;

fs::path ExecutableDir() {
    std::error_code ec;
    // Linux keeps this link to the running program; where it can't be read, the error code turns
    // the failure into an empty path instead of an exception.
    fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? fs::path() : exe.parent_path();
}

namespace {

const char* DataFromEnvironment() {
    const char* env = std::getenv("TRICKLINE_DATA");
    // An empty variable counts as unset.
    return env && *env ? env : nullptr;
}

}  // namespace

std::vector<fs::path> DataCandidates(const std::optional<std::string>& dataOverride) {
    if (dataOverride) return {fs::path(*dataOverride)};
    if (const char* env = DataFromEnvironment()) return {fs::path(env)};
    const fs::path exeDir = ExecutableDir();
    if (exeDir.empty()) return {};
    // For /opt/t/bin/game these are /opt/t/bin/data, then /opt/t/share/trickline.
    return {exeDir / "data", exeDir.parent_path() / "share" / "trickline"};
}

std::vector<fs::path> DataRoots(const std::optional<std::string>& dataOverride) {
    std::vector<fs::path> roots = DataCandidates(dataOverride);
    // A folder named by the player is taken as it is; the default places
    // only when they are there.
    if (dataOverride || DataFromEnvironment()) return roots;
    std::erase_if(roots, [](const fs::path& p) {
        // With an error code, a path that can't be examined counts as absent instead of throwing.
        std::error_code ec;
        return !fs::is_directory(p, ec);
    });
    return roots;
}

bool HoldsGameData(const fs::path& root) {
    std::error_code ec;
    return fs::is_directory(root / "Levels", ec);
}

std::optional<std::string> MissingDataMessage(const std::optional<std::string>& dataOverride) {
    const std::vector<fs::path> looked = DataCandidates(dataOverride);
    std::string where;
    for (const fs::path& p : looked) {
        if (HoldsGameData(p)) return std::nullopt;
        where += (where.empty() ? "" : ", ") + PrintableText(p.string());
    }
    if (where.empty()) where = "nowhere: the game's own folder is unknown";
    return "the game's data was not found (looked in " + where +
           " for a folder holding Levels); name it with --data DIR or TRICKLINE_DATA";
}

fs::path SaveDir(const std::optional<std::string>& saveOverride) {
    if (saveOverride) return fs::path(*saveOverride);
    // A relative XDG_DATA_HOME is ignored, since it would shift with the working directory.
    if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && *xdg && fs::path(xdg).is_absolute())
        return fs::path(xdg) / "trickline";
    const char* home = std::getenv("HOME");
    return fs::path(home && *home ? home : ".") / ".local" / "share" / "trickline";
}

}  // namespace tl
