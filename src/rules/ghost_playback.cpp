// The race ghost's playback: a recording read into the session's tracks
// and replayed on the ghost rider. The ghost's clock and the race clock
// both add the capped step from the first run step, so a recording replays
// in step with the race.
#include <algorithm>
#include <cmath>
#include <string>

#include "platform/log.h"
#include "rider/trick_catalogue.h"
#include "rules/ghost_file.h"
#include "rules/race_ghost.h"
#include "settings/global_settings.h"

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

}  // namespace

void RaceGhost::ResetGhostRecordAndPlayback(GlobalSettings& gs) {
    gs.ghostPositions.fill({0, 0, 0});
    gs.ghostRotations.fill(Quat::Identity());
    gs.ghostTimeSlices.fill(0);
    gs.ghostFrameIndex.fill(0);
    gs.ghostNumberOfFrames = 0;
    gs.playbackGhostFrameCount = 0;
    gs.ghostFinishTimeLoaded = 0;
}

// A recording without records counts as none, so the ghost is never
// parked at the origin.
bool RaceGhost::LoadTracks(GlobalSettings& gs, const std::vector<uint8_t>& bytes, int raceNumber) {
    GhostFileContents ghost = ParseGhostFile(bytes, kMaxGhostFrames);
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
    return !ghost.records.empty();
}

void RaceGhost::Play(GlobalSettings& gs, float dt, float frameSeconds) {
    if (!theGhostSkater) return;
    SceneNode& node = *theGhostSkater;
    if (firstFramePlayback) {
        currentGhostPlayback = GHOST_PLAYBACK_PLAYING;
        node.SetPosition(gs.ghostPositions[0]);
        node.SetRotation(gs.ghostRotations[0]);
        SetGhostSkaterFrame(gs.ghostFrameIndex[0]);
        firstFramePlayback = false;
    }
    if (!gs.playbackGhost) return;
    ghostPlaybackTimer += dt;
    Vec3 targetPos = node.Position();
    Quat targetRot = node.Rotation();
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
    if (currentGhostPlayback != GHOST_PLAYBACK_LERPING_TO_LAST) {
        const float t = std::clamp(kFollowRate * frameSeconds, 0.0f, 1.0f);
        node.SetPosition(Lerp(node.Position(), targetPos, t));
        node.SetRotation(Nlerp(node.Rotation(), targetRot, t));
        return;
    }
    const float t = std::clamp(kFinalGlideRate * frameSeconds, 0.0f, 1.0f);
    node.SetPosition(Lerp(node.Position(), ghostLastFramePosition, t));
    node.SetRotation(Nlerp(node.Rotation(), ghostLastFrameRotation, t));
    if (Distance(node.Position(), ghostLastFramePosition) < kFinishedDistance)
        currentGhostPlayback = GHOST_PLAYBACK_FINISHED;
}

// The same sheet addressing as the rider's own frames.
void RaceGhost::SetGhostSkaterFrame(int newFrame) {
    if (!ghostSkaterMaterial) return;
    const int column = newFrame % framesAcross;
    const int row = newFrame / framesAcross;
    ghostSkaterMaterial->mainTextureOffset = {frameFraction * static_cast<float>(column),
                                              1 - frameFraction - frameFraction * static_cast<float>(row)};
    ghostSkaterMaterial->mainTextureScale = {frameFraction, frameFraction};
}

}  // namespace tl
