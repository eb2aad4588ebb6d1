// The race ghost's playback: a recording read into the ghost's tracks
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
#include "settings/global_settings.h"  // kMaxGhostFrames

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

void RaceGhost::ResetGhostRecordAndPlayback() {
    // Swapped with empty ones: clear() would keep the memory.
    std::vector<Vec3>().swap(ghostPositions);
    std::vector<Quat>().swap(ghostRotations);
    std::vector<float>().swap(ghostTimeSlices);
    std::vector<int>().swap(ghostFrameIndex);
    ghostNumberOfFrames = 0;
    playbackGhostFrameCount = 0;
    ghostFinishTimeLoaded = 0;
}

// A recording without records counts as none, so the ghost is never
// parked at the origin.
bool RaceGhost::LoadTracks(const std::vector<uint8_t>& bytes, int raceNumber) {
    GhostFileContents ghost = ParseGhostFile(bytes, kMaxGhostFrames);
    if (!ghost.problem.empty()) Log("Ghost recording of race " + std::to_string(raceNumber) + ": " + ghost.problem);
    ResetGhostRecordAndPlayback();
    const size_t n = ghost.records.size();
    ghostPositions.reserve(n);
    ghostRotations.reserve(n);
    ghostTimeSlices.reserve(n);
    ghostFrameIndex.reserve(n);
    for (const GhostFileRecord& r : ghost.records) {
        ghostPositions.push_back({r.x, r.y, kGhostZ});
        ghostRotations.push_back(Quat::Euler(0, 0, r.rotationZ));
        ghostTimeSlices.push_back(r.time);
        ghostFrameIndex.push_back(r.frame);
        ghostFinishTimeLoaded = r.time;
    }
    ghostNumberOfFrames = static_cast<float>(n);
    return !ghost.records.empty();
}

void RaceGhost::Play(float dt, float frameSeconds) {
    if (!theGhostSkater) return;
    SceneNode& node = *theGhostSkater;
    if (firstFramePlayback) {
        currentGhostPlayback = GHOST_PLAYBACK_PLAYING;
        if (!ghostPositions.empty()) {
            node.SetPosition(ghostPositions[0]);
            node.SetRotation(ghostRotations[0]);
            SetGhostSkaterFrame(ghostFrameIndex[0]);
        }
        firstFramePlayback = false;
    }
    if (!playbackGhost) return;
    ghostPlaybackTimer += dt;
    Vec3 targetPos = node.Position();
    Quat targetRot = node.Rotation();
    const int records = static_cast<int>(ghostNumberOfFrames);
    // Every record whose time has passed is consumed; the latest one's pose
    // is where the ghost heads.
    while (currentGhostPlayback != GHOST_PLAYBACK_LERPING_TO_LAST && playbackGhostFrameCount < records &&
           ghostPlaybackTimer >= ghostTimeSlices[static_cast<size_t>(playbackGhostFrameCount)]) {
        const auto k = static_cast<size_t>(playbackGhostFrameCount);
        targetPos = ghostPositions[k];
        targetRot = ghostRotations[k];
        SetGhostSkaterFrame(ghostFrameIndex[k]);
        playbackGhostFrameCount += 1;
        if (playbackGhostFrameCount == records) {
            ghostLastFramePosition = ghostPositions[k];
            ghostLastFrameRotation = ghostRotations[k];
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
