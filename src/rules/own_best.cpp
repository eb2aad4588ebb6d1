// The player's own best run of a race: kept when a won race sets the best
// time, and raced instead of the packaged ghost when the setting asks. A
// missing or damaged file leaves the packaged ghost in place.
#include "rules/own_best.h"

#include "platform/atomic_file.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/resources.h"
#include "rider/skater_control.h"
#include "rules/ghost_file.h"
#include "settings/game_session.h"

namespace tl {

std::filesystem::path OwnBestRunPath(const std::filesystem::path& saveDir, int raceNumber) {
    if (saveDir.empty()) return {};
    return saveDir / "OwnBest" / ("Race" + std::to_string(raceNumber) + ".ghost");
}

void SkaterControl::KeepOwnBestRun(int raceNumber) {
    const std::filesystem::path file = OwnBestRunPath(GetEngine().saveDir, raceNumber);
    if (file.empty() || ghostRecording.empty()) return;
    const std::string notKept = "Own best run of race " + std::to_string(raceNumber) + " not kept: ";
    const std::string bytes = EncodeGhostFile(ghostRecording);
    // Saved progress comes first: on a nearly full disk the run is let go.
    if (FreeBytesAt(file.parent_path()) < bytes.size() + kRoomKeptForProgress) {
        Log(notKept + "the disk is nearly full");
        GameSession::Of(GetEngine()).prefs.ReportDiskFull();
        return;
    }
    std::error_code ec;
    std::filesystem::create_directories(file.parent_path(), ec);
    std::string error;
    int errorNumber = 0;
    if (WriteFileAtomically(file, bytes, &error, &errorNumber)) return;
    Log(notKept + error);
    if (IsDiskFullErrno(errorNumber)) GameSession::Of(GetEngine()).prefs.ReportDiskFull();
}

// The own best's bytes when it is whole; otherwise one log line and none.
std::optional<std::vector<uint8_t>> SkaterControl::OwnBestBytes(int raceNumber) {
    const std::filesystem::path file = OwnBestRunPath(GetEngine().saveDir, raceNumber);
    const std::string fallback = "Own best run of race " + std::to_string(raceNumber) + " ";
    std::optional<std::vector<uint8_t>> bytes = file.empty() ? std::nullopt : ReadFileBytes(file.string());
    if (!bytes) {
        Log(fallback + "not found; racing the packaged ghost");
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
