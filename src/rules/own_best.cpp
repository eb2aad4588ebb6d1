// The player's own best run of a race: kept when a won race sets the best
// time, and raced instead of the packaged ghost when the setting asks. A
// missing or damaged file, or anything but a file of a ghost's size, leaves
// the packaged ghost in place.
#include "rules/own_best.h"

#include "platform/atomic_file.h"
#include "platform/bounded_read.h"
#include "platform/log.h"
#include "platform/printable_text.h"
#include "rules/ghost_file.h"
#include "rules/race_ghost.h"
#include "settings/global_settings.h"
#include "settings/pref_store.h"

namespace tl {

namespace fs = std::filesystem;

std::filesystem::path OwnBestRunPath(const fs::path& saveDir, int raceNumber, bool second) {
    if (saveDir.empty()) return {};
    return saveDir / "OwnBest" / ("Race" + std::to_string(raceNumber) + (second ? ".b" : "") + ".ghost");
}

std::filesystem::path NamedOwnBestRun(const fs::path& saveDir, int raceNumber, const std::string& storedName) {
    const fs::path second = OwnBestRunPath(saveDir, raceNumber, true);
    return !second.empty() && storedName == second.filename().string() ? second
                                                                        : OwnBestRunPath(saveDir, raceNumber);
}

std::string OwnBestKey(int raceNumber) { return "OWN_BEST_RACE_" + std::to_string(raceNumber); }

// Inside the finish's save: the file first, whole, then its name in the
// store, committed with the race's time. The file in use is never touched.
void RaceGhost::KeepOwnBestRun(PrefStore& prefs, const fs::path& saveDir, int raceNumber) {
    ownBestNotKept.clear();
    const fs::path inUse = NamedOwnBestRun(saveDir, raceNumber, prefs.GetString(OwnBestKey(raceNumber)));
    if (inUse.empty() || ghostRecording.empty()) return;
    std::error_code ec;
    const bool firstInUse = inUse == OwnBestRunPath(saveDir, raceNumber);
    const fs::path file = fs::exists(inUse, ec) ? OwnBestRunPath(saveDir, raceNumber, firstInUse) : inUse;
    const std::string bytes = EncodeGhostFile(ghostRecording);
    // Saved progress comes first: on a nearly full disk the run is let go.
    if (FreeBytesAt(file.parent_path()) < bytes.size() + kRoomKeptForProgress) {
        ownBestNotKept = "the disk is nearly full";
        return;
    }
    fs::create_directories(file.parent_path(), ec);
    std::string error;
    int errorNumber = 0;
    if (!WriteFileAtomically(file, bytes, &error, &errorNumber)) {
        ownBestNotKept = IsDiskFullErrno(errorNumber) ? "the disk is full" : error;
        return;
    }
    prefs.SetString(OwnBestKey(raceNumber), file.filename().string());
}

// After the finish's save: one line that says what was kept and what was
// not, when not all of it was.
void RaceGhost::SayWhatWasKept(PrefStore& prefs, int raceNumber) {
    if (ownBestNotKept.empty()) return;
    const std::string race = "Race " + std::to_string(raceNumber) + ": ";
    if (prefs.LastSaveOk())
        LogProblem(race + "the time, flags and unlock are saved; the run is not kept as your own best (" +
                   PrintableText(ownBestNotKept) + ")");
    else
        Log(race + "the run is not kept as your own best either (" + PrintableText(ownBestNotKept) + ")");
    ownBestNotKept.clear();
}

// The own best's bytes when it is a whole recording; otherwise one log
// line and none. Read as a ghost file named on the command line is: a
// regular file, at most a full recording's size.
std::optional<std::vector<uint8_t>> RaceGhost::OwnBestBytes(PrefStore& prefs, const fs::path& saveDir,
                                                            int raceNumber) {
    const fs::path file = NamedOwnBestRun(saveDir, raceNumber, prefs.GetString(OwnBestKey(raceNumber)));
    const std::string fallback = "Own best run of race " + std::to_string(raceNumber) + " ";
    std::error_code ec;
    if (file.empty() || !fs::exists(fs::symlink_status(file, ec))) {
        Log(fallback + "not found; racing the packaged ghost");
        return std::nullopt;
    }
    std::string why;
    std::optional<std::vector<uint8_t>> bytes;
    if (!fs::is_regular_file(file, ec)) why = PrintableText(file.string()) + " is not a file";
    else bytes = ReadFileBounded(file, kMaxGhostFileBytes, &why);
    if (!bytes) {
        Log(fallback + "unreadable (" + PrintableText(why) + "); racing the packaged ghost");
        return std::nullopt;
    }
    GhostFileContents parsed = ParseGhostFile(*bytes, kMaxGhostFrames);
    if (!parsed.problem.empty() || parsed.records.empty()) {
        Log(fallback + "unreadable (" + (parsed.problem.empty() ? "no records" : parsed.problem) +
            "); racing the packaged ghost");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace tl
