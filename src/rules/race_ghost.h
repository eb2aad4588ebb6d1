// The race ghost, on its own: it loads a recording into its tracks
// (allocated only in a race) and plays it back on the ghost rider's node, records the rider's own path,
// keeps a won race as the player's own best, and knows the live gap. The
// controller says when each happens; the ghost never touches the rules.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/scene_node.h"

namespace tl {

class PrefStore;

class RaceGhost {
public:
    static constexpr int GHOST_PLAYBACK_WAITING_TO_START = 0;
    static constexpr int GHOST_PLAYBACK_PLAYING = 1;
    static constexpr int GHOST_PLAYBACK_LERPING_TO_LAST = 2;
    static constexpr int GHOST_PLAYBACK_FINISHED = 3;

    // ---- The loaded recording: parallel arrays of records, as long as the
    // recording (at most kMaxGhostFrames), empty outside races.
    bool playbackGhost = false;        // a recording was loaded for this race
    bool hasGhostRecording = false;    // false when the resource was missing
    int playbackGhostFrameCount = 0;   // next record to play
    float ghostNumberOfFrames = 0;     // records loaded
    float ghostFinishTimeLoaded = 0;   // time of the last record, s
    std::vector<Vec3> ghostPositions;
    std::vector<Quat> ghostRotations;
    std::vector<float> ghostTimeSlices;  // s from the race start
    std::vector<int> ghostFrameIndex;    // rider sheet frame

    // ---- Playback (ghost_playback.cpp).
    // Empties the tracks (freeing them) and the playback count.
    void ResetGhostRecordAndPlayback();
    // Reads a recording's bytes into the tracks; false when it holds no
    // records. A damaged one plays what it holds whole, with one log line.
    bool LoadTracks(const std::vector<uint8_t>& bytes, int raceNumber);
    // One run step of dt seconds (the race clock's capped step); the node
    // eases towards its target by the uncapped frame time.
    void Play(float dt, float frameSeconds);
    bool Finished() const { return currentGhostPlayback == GHOST_PLAYBACK_FINISHED; }
    void SetGhostSkaterFrame(int newFrame);

    SceneNode* theGhostSkater = nullptr;            // scene-wired
    std::shared_ptr<Material> ghostSkaterMaterial;  // its translucent sheet
    bool firstFramePlayback = true;
    int currentGhostPlayback = GHOST_PLAYBACK_WAITING_TO_START;
    float ghostPlaybackTimer = 0;  // s since the race start
    Vec3 ghostLastFramePosition{0, 0, 0};
    Quat ghostLastFrameRotation;

    // ---- Recording (ghost_recorder.cpp): the rider's own path, one
    // record per run step, while recordGhost.
    void Record(Vec3 position, float rotationZ, int sheetFrame, float dt);
    bool recordGhost = false;
    std::vector<std::array<float, 5>> ghostRecording;  // x, y, z-rotation, time, frame
    float ghostRecordClock = 0;  // s of run steps recorded

    // ---- The player's own best run (own_best.cpp): kept in the save
    // folder after a won race that set the best time; raced in place of
    // the packaged ghost while raceAgainstOwnBest is set.
    void KeepOwnBestRun(PrefStore& prefs, const std::filesystem::path& saveDir, int raceNumber);
    // One line, when the finish could not keep the run, saying what was kept.
    void SayWhatWasKept(PrefStore& prefs, int raceNumber);
    static std::optional<std::vector<uint8_t>> OwnBestBytes(PrefStore& prefs, const std::filesystem::path& saveDir,
                                                            int raceNumber);
    bool racingOwnBest = false;
    std::string ownBestNotKept;  // why the finish could not keep the run

    // ---- The live gap (ghost_gap.cpp): seconds the rider is ahead
    // (positive) of the ghost at the same x, by the race clock.
    // False (nothing changed) unless the gap is shown against a loaded ghost.
    bool UpdateGap(bool gapShown, float riderX, float raceClock);
    void ResetGap();
    size_t ghostGapRecord = 0;  // the first record not yet behind the rider
    bool ghostGapKnown = false;
    float ghostGap = 0;
};

}  // namespace tl
