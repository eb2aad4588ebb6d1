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
#include "settings/global_settings.h"
#include "ui/art_layout.h"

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

std::optional<std::vector<uint8_t>> GhostBytes(ResourceLoader& resources, int raceNumber) {
    const std::string& file = SkaterControl::ghostFileOverride;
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
    using G = GlobalSettings;
    G::ghostPositions.fill({0, 0, 0});
    G::ghostRotations.fill(Quat::Identity());
    G::ghostTimeSlices.fill(0);
    G::ghostFrameIndex.fill(0);
    G::ghostNumberOfFrames = 0;
    G::playbackGhostFrameCount = 0;
    G::ghostFinishTimeLoaded = 0;
}

// Only the race number picks the recording. A recording without records
// counts as none, so the ghost is never parked at the origin.
bool SkaterControl::LoadGhost(int, int raceNumber) {
    using G = GlobalSettings;
    ResetGhostRecordAndPlayback();
    auto bytes = GhostBytes(GetEngine().resources, raceNumber);
    G::hasGhostRecording = bytes.has_value();
    if (!bytes) return false;
    GhostFileContents ghost = ParseGhostFile(*bytes, kMaxGhostFrames);
    if (!ghost.problem.empty()) Log("Ghost recording of race " + std::to_string(raceNumber) + ": " + ghost.problem);
    for (size_t k = 0; k < ghost.records.size(); ++k) {
        const GhostFileRecord& r = ghost.records[k];
        G::ghostPositions[k] = {r.x, r.y, kGhostZ};
        G::ghostRotations[k] = Quat::Euler(0, 0, r.rotationZ);
        G::ghostTimeSlices[k] = r.time;
        G::ghostFrameIndex[k] = r.frame;
        G::ghostFinishTimeLoaded = r.time;
    }
    G::ghostNumberOfFrames = static_cast<float>(ghost.records.size());
    if (ghost.records.empty()) return false;
    // The translucent sheet of the rider kind being played.
    if (ghostSkaterMaterial)
        ghostSkaterMaterial->mainTexture =
            GetEngine().resources.LoadTexture(G::useSkater ? kSkaterGhostSheet : kBmxGhostSheet);
    return true;
}

void SkaterControl::UpdateGhostRecordAndPlayback() {
    if (GlobalSettings::playbackGhost && currentGhostPlayback != GHOST_PLAYBACK_FINISHED) UpdateGhostPlayback();
}

void SkaterControl::UpdateGhostPlayback() {
    using G = GlobalSettings;
    if (firstFramePlayback) {
        currentGhostPlayback = GHOST_PLAYBACK_PLAYING;
        theGhostSkater->SetPosition(G::ghostPositions[0]);
        theGhostSkater->SetRotation(G::ghostRotations[0]);
        SetGhostSkaterFrame(G::ghostFrameIndex[0]);
        firstFramePlayback = false;
    }
    if (!G::playbackGhost) return;
    ghostPlaybackTimer += currentDelta;
    Vec3 targetPos = theGhostSkater->Position();
    Quat targetRot = theGhostSkater->Rotation();
    const int records = static_cast<int>(G::ghostNumberOfFrames);
    // Every record whose time has passed is consumed; the latest one's pose
    // is where the ghost heads.
    while (currentGhostPlayback != GHOST_PLAYBACK_LERPING_TO_LAST && G::playbackGhostFrameCount < records &&
           ghostPlaybackTimer >= G::ghostTimeSlices[static_cast<size_t>(G::playbackGhostFrameCount)]) {
        const auto k = static_cast<size_t>(G::playbackGhostFrameCount);
        targetPos = G::ghostPositions[k];
        targetRot = G::ghostRotations[k];
        SetGhostSkaterFrame(G::ghostFrameIndex[k]);
        G::playbackGhostFrameCount += 1;
        if (G::playbackGhostFrameCount == records) {
            ghostLastFramePosition = G::ghostPositions[k];
            ghostLastFrameRotation = G::ghostRotations[k];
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
