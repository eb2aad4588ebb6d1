// The race ghost: loading a recording and replaying it beside the rider.
// The ghost's clock and the race clock both add the capped frame time from
// the first run step, so a recording replays in step with the race.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "platform/bounded_read.h"
#include "platform/log.h"
#include "platform/printable_text.h"
#include "platform/resources.h"
#include "rider/skater_control.h"
#include "rules/ghost_file.h"
#include "settings/game_session.h"
#include "art/art_layout.h"

namespace tl {

namespace {

constexpr float kGhostZ = -1.01f;           // just in front of the rider
constexpr float kFollowRate = 15;           // per second, towards the latest record
constexpr float kFinalGlideRate = 25;       // per second, towards the last record
constexpr float kFinishedDistance = 0.1f;   // world units from the last record

// Normalised linear interpolation along the shorter arc.
Quat Nlerp(Quat a, Quat b, float t) {
    if (Dot(a, b) < 0) b = {-b.x, -b.y, -b.z, -b.w};
    Quat q{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
    return q.Normalized();
}

std::optional<std::vector<uint8_t>> GhostBytes(ResourceLoader& resources, const std::string& file, int raceNumber) {
    if (!file.empty()) {
        std::string why;
        auto bytes = ReadFileBounded(file, kMaxGhostFileBytes, &why);
        std::error_code ec;
        if (!bytes) Log(std::filesystem::exists(file, ec) ? "Ghost file " + PrintableText(why)
                                                         : "Ghost file not found: " + PrintableText(file));
        return bytes;
    }
    return resources.LoadBytes("RecordingsBIN/Record" + std::to_string(raceNumber));
}

}  // namespace

void SkaterControl::ResetGhostRecordAndPlayback() {
    GlobalSettings& gs = Globals();
    gs.ghostPositions.fill({0, 0, 0});
    gs.ghostRotations.fill(Quat::Identity());
    gs.ghostTimeSlices.fill(0);
    gs.ghostFrameIndex.fill(0);
    gs.ghostNumberOfFrames = 0;
    gs.playbackGhostFrameCount = 0;
    gs.ghostFinishTimeLoaded = 0;
}

// Only the race number picks the recording. A recording without records
// counts as none, so the ghost is never parked at the origin.
bool SkaterControl::LoadGhost(int, int raceNumber) {
    GlobalSettings& gs = Globals();
    ResetGhostRecordAndPlayback();
    auto bytes = GhostBytes(GetEngine().resources, Session().options.ghostFileOverride, raceNumber);
    gs.hasGhostRecording = bytes.has_value();
    if (!bytes) return false;
    GhostFileContents ghost = ParseGhostFile(*bytes, kMaxGhostFrames);
    if (!ghost.problem.empty()) Log("Ghost recording of race " + std::to_string(raceNumber) + ": " + ghost.problem);
    for (size_t k = 0; k < ghost.records.size(); ++k) {
        const GhostFileRecord& r = ghost.records[k];
        gs.ghostPositions[k] = {r.x, r.y, kGhostZ};
        gs.ghostRotations[k] = Quat::Euler(0, 0, r.rotationZ);
        gs.ghostTimeSlices[k] = r.time;
        gs.ghostFrameIndex[k] = r.frame;
        gs.ghostFinishTimeLoaded = r.time;
    }
    gs.ghostNumberOfFrames = static_cast<float>(ghost.records.size());
    if (ghost.records.empty()) return false;
    // The translucent sheet of the rider kind being played.
    if (ghostSkaterMaterial)
        ghostSkaterMaterial->mainTexture =
            GetEngine().resources.LoadTexture(gs.useSkater ? kSkaterGhostSheet : kBmxGhostSheet);
    return true;
}

void SkaterControl::UpdateGhostRecordAndPlayback() {
    if (Globals().playbackGhost && currentGhostPlayback != GHOST_PLAYBACK_FINISHED) UpdateGhostPlayback();
}

void SkaterControl::UpdateGhostPlayback() {
    GlobalSettings& gs = Globals();
    if (firstFramePlayback) {
        currentGhostPlayback = GHOST_PLAYBACK_PLAYING;
        theGhostSkater->SetPosition(gs.ghostPositions[0]);
        theGhostSkater->SetRotation(gs.ghostRotations[0]);
        SetGhostSkaterFrame(gs.ghostFrameIndex[0]);
        firstFramePlayback = false;
    }
    if (!gs.playbackGhost) return;
    ghostPlaybackTimer += currentDelta;
    Vec3 targetPos = theGhostSkater->Position();
    Quat targetRot = theGhostSkater->Rotation();
    const int records = static_cast<int>(gs.ghostNumberOfFrames);
    // Every record whose time has passed is consumed; the latest one's pose
    // is where the ghost heads.
    while (currentGhostPlayback != GHOST_PLAYBACK_LERPING_TO_LAST && gs.playbackGhostFrameCount < records &&
           ghostPlaybackTimer >= gs.ghostTimeSlices[static_cast<size_t>(gs.playbackGhostFrameCount)]) {
        const auto k = static_cast<size_t>(gs.playbackGhostFrameCount);
        targetPos = gs.ghostPositions[k];
        targetRot = gs.ghostRotations[k];
        SetGhostSkaterFrame(gs.ghostFrameIndex[k]);
        gs.playbackGhostFrameCount += 1;
        if (gs.playbackGhostFrameCount == records) {
            ghostLastFramePosition = gs.ghostPositions[k];
            ghostLastFrameRotation = gs.ghostRotations[k];
            currentGhostPlayback = GHOST_PLAYBACK_LERPING_TO_LAST;
        }
    }
    const float dt = FrameSeconds();
    if (currentGhostPlayback != GHOST_PLAYBACK_LERPING_TO_LAST) {
        const float t = std::clamp(kFollowRate * dt, 0.0f, 1.0f);
        theGhostSkater->SetPosition(Lerp(theGhostSkater->Position(), targetPos, t));
        theGhostSkater->SetRotation(Nlerp(theGhostSkater->Rotation(), targetRot, t));
        return;
    }
    const float t = std::clamp(kFinalGlideRate * dt, 0.0f, 1.0f);
    theGhostSkater->SetPosition(Lerp(theGhostSkater->Position(), ghostLastFramePosition, t));
    theGhostSkater->SetRotation(Nlerp(theGhostSkater->Rotation(), ghostLastFrameRotation, t));
    if (Distance(theGhostSkater->Position(), ghostLastFramePosition) < kFinishedDistance)
        currentGhostPlayback = GHOST_PLAYBACK_FINISHED;
}

// The same sheet addressing as the rider's own frames.
void SkaterControl::SetGhostSkaterFrame(int newFrame) {
    if (!ghostSkaterMaterial) return;
    const int column = newFrame % framesAcross;
    const int row = newFrame / framesAcross;
    ghostSkaterMaterial->mainTextureOffset = {frameFraction * static_cast<float>(column),
                                              1 - frameFraction - frameFraction * static_cast<float>(row)};
    ghostSkaterMaterial->mainTextureScale = {frameFraction, frameFraction};
}

}  // namespace tl
