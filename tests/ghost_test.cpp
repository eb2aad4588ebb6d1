// The race ghost: its file format read robustly, and its playback easing,
// catching up after long frames and gliding to its last record.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstring>
#include <fstream>

#include "platform/log.h"
#include "game_fixture.h"
#include "rules/ghost_file.h"
#include "rules/race_ghost.h"

namespace tl::test {
namespace {

void PutFloat(std::vector<uint8_t>& bytes, float value) {
    const uint32_t bits = std::bit_cast<uint32_t>(value);
    for (int shift = 0; shift < 32; shift += 8) bytes.push_back(static_cast<uint8_t>(bits >> shift));
}

// A file of the given header count holding `records` records (k, -k, 0, k / 10, k).
std::vector<uint8_t> GhostBytes(float headerCount, int records) {
    std::vector<uint8_t> bytes;
    PutFloat(bytes, headerCount);
    for (int k = 0; k < records; ++k)
        for (float v : {float(k), float(-k), 0.0f, float(k) / 10, float(k)}) PutFloat(bytes, v);
    return bytes;
}

TEST(GhostFile, EncodesLittleEndianFloatsTwentyBytesARecord) {
    const std::string bytes = EncodeGhostFile({{1.5f, -2, 90, 0.25f, 7}, {3, 4, -45, 0.5f, 8}});
    ASSERT_EQ(bytes.size(), 4u + 2 * 20);
    EXPECT_EQ(std::string(bytes, 0, 4), std::string("\x00\x00\x00\x40", 4));  // 2.0f
    EXPECT_EQ(std::string(bytes, 4, 4), std::string("\x00\x00\xc0\x3f", 4));  // 1.5f
    EXPECT_EQ(std::string(bytes, 40, 4), std::string("\x00\x00\x00\x41", 4));  // 8.0f, last field
    const std::vector<uint8_t> raw(bytes.begin(), bytes.end());
    GhostFileContents back = ParseGhostFile(raw, 20000);
    EXPECT_TRUE(back.problem.empty());
    ASSERT_EQ(back.records.size(), 2u);
    EXPECT_FLOAT_EQ(back.records[1].rotationZ, -45);
    EXPECT_FLOAT_EQ(back.records[1].time, 0.5f);
    EXPECT_EQ(back.records[1].frame, 8);
}

TEST(GhostFile, BadCountsAndShortFilesAreReadAsFarAsTheyAreWhole) {
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        size_t records;
        bool problem;
    };
    std::vector<uint8_t> torn = GhostBytes(3, 3);
    torn.resize(torn.size() - 1);  // last record one byte short
    const Case cases[] = {
        {"well formed", GhostBytes(3, 3), 3, false},
        {"no records", GhostBytes(0, 0), 0, false},
        {"empty file", {}, 0, true},
        {"short header", {0, 0, 0x40}, 0, true},
        {"count above the records", GhostBytes(5, 2), 2, true},
        {"torn last record", torn, 2, true},
        {"negative count", GhostBytes(-3, 3), 0, true},
        {"count not whole", GhostBytes(2.5f, 3), 2, true},
        {"count not a number", GhostBytes(std::nanf(""), 3), 0, true},
        {"count above the limit", GhostBytes(25000, 20003), 20000, true},
    };
    for (const Case& c : cases) {
        GhostFileContents got = ParseGhostFile(c.bytes, 20000);
        EXPECT_EQ(got.records.size(), c.records) << c.name;
        EXPECT_EQ(!got.problem.empty(), c.problem) << c.name << ": " << got.problem;
    }
    // A frame that is no cell number shows cell 0 instead of overflowing.
    std::vector<uint8_t> wild;
    PutFloat(wild, 1);
    for (float v : {0.0f, 0.0f, 0.0f, 0.0f, 3e30f}) PutFloat(wild, v);
    EXPECT_EQ(ParseGhostFile(wild, 20000).records.at(0).frame, 0);
}

class GhostPlayback : public InGameFixture {
protected:
    // A race on a flat level against the given file (none: a missing one).
    void StartRace(const std::vector<uint8_t>* ghost) {
        InGameOptions o{.levelText = FlatLevel(60), .race = true};
        if (ghost) o.ghost = *ghost;
        StartWith(o);
    }

    // One playback step of dt seconds, outside the frame loop.
    void Play(float dt) { rider->ghost.Play(dt, dt); }
    Vec3 Ghost() const { return rider->ghost.theGhostSkater->Position(); }
};

// Records 0.1 s apart moving 10 units right each, frame 20 + k.
std::vector<uint8_t> StridingGhost(int records) {
    std::vector<uint8_t> bytes;
    PutFloat(bytes, float(records));
    for (int k = 0; k < records; ++k)
        for (float v : {100.0f + 10 * k, -5.0f, 0.0f, 0.1f * k, 20.0f + k}) PutFloat(bytes, v);
    return bytes;
}

TEST_F(GhostPlayback, LoadsTheRecordAndStartsAtItsFirstPose) {
    const auto bytes = StridingGhost(4);
    StartRace(&bytes);
    EXPECT_TRUE(rider->ghost.playbackGhost);
    EXPECT_TRUE(rider->ghost.hasGhostRecording);
    EXPECT_EQ(rider->ghost.ghostNumberOfFrames, 4);
    EXPECT_FLOAT_EQ(rider->ghost.ghostFinishTimeLoaded, 0.3f);
    EXPECT_FLOAT_EQ(rider->ghost.ghostPositions[1].z, -1.01f);
    Play(0.01f);
    EXPECT_EQ(rider->ghost.currentGhostPlayback, RaceGhost::GHOST_PLAYBACK_PLAYING);
    ExpectNear(Ghost(), {100, -5, -1.01f}, 1e-4f);
}

TEST_F(GhostPlayback, EasesTowardsTheEarlierRecordBetweenTwoTimes) {
    const auto bytes = StridingGhost(4);
    StartRace(&bytes);
    Play(0.05f);  // record 0 (t = 0) consumed; the ghost sits on it
    ExpectNear(Ghost(), {100, -5, -1.01f}, 1e-4f);
    Play(0.05f);  // t = 0.1: record 1 is the target; 15 x 0.05 of the way there
    ExpectNear(Ghost(), {100 + 10 * 0.75f, -5, -1.01f}, 1e-3f);
    Play(0.02f);  // t = 0.12, between records 1 and 2: no new target
    ExpectNear(Ghost(), {107.5f, -5, -1.01f}, 1e-3f);
    EXPECT_EQ(rider->ghost.playbackGhostFrameCount, 2);
    EXPECT_EQ(rider->ghost.currentGhostPlayback, RaceGhost::GHOST_PLAYBACK_PLAYING);
}

TEST_F(GhostPlayback, ALongFrameConsumesSeveralRecordsAndShowsTheLastFrame) {
    const auto bytes = StridingGhost(10);
    StartRace(&bytes);
    Play(0.01f);
    Play(0.25f);  // t = 0.26: records 1, 2 consumed; a factor above 1 lands on record 2
    EXPECT_EQ(rider->ghost.playbackGhostFrameCount, 3);
    ExpectNear(Ghost(), {120, -5, -1.01f}, 1e-3f);
    // Sheet frame 22 = column 0, row 2 of the 11-wide sheet.
    const Vec2 offset = rider->ghost.ghostSkaterMaterial->mainTextureOffset;
    EXPECT_NEAR(offset.x, 0, 1e-6f);
    EXPECT_NEAR(offset.y, 1 - 3 * 0.08984375f, 1e-6f);
}

TEST_F(GhostPlayback, FinishesShortlyAfterItsLastTimeSoATieIsWon) {
    const auto bytes = StridingGhost(4);  // last record at 0.3 s
    StartRace(&bytes);
    const float dt = 0.02f;
    int steps = 0;
    while (rider->ghost.currentGhostPlayback != RaceGhost::GHOST_PLAYBACK_LERPING_TO_LAST && steps < 100) {
        Play(dt);
        ++steps;
    }
    ASSERT_EQ(rider->ghost.currentGhostPlayback, RaceGhost::GHOST_PLAYBACK_LERPING_TO_LAST);
    ExpectNear(rider->ghost.ghostLastFramePosition, {130, -5, -1.01f}, 1e-4f);
    // The player crosses the line at exactly the ghost's last time.
    rider->timeElapsed = rider->ghost.ghostFinishTimeLoaded;
    rider->OnReachedFinish();
    Frames(1);  // the second half of the finish
    ASSERT_TRUE(rider->finishedLevel);
    EXPECT_TRUE(rider->wonRace);
    EXPECT_EQ(rider->flagCount, 1);
    EXPECT_FLOAT_EQ(rider->raceMargin, 0);
    // The glide ends within a few frames of the finish update.
    bool finished = false;
    for (int i = 0; i < 60 && !finished; ++i) {
        Frames(1);
        finished = rider->ghost.currentGhostPlayback == RaceGhost::GHOST_PLAYBACK_FINISHED;
    }
    EXPECT_TRUE(finished);
    EXPECT_LT(Distance(Ghost(), {130, -5, -1.01f}), 0.1f);
}

// The tracks are as long as the recording, and only a race has one: a
// level run and the session's settings hold no ghost arrays.
TEST_F(GhostPlayback, OnlyARaceHoldsGhostTracks) {
    StartWith(InGameOptions{.levelText = FlatLevel(60)});
    EXPECT_EQ(rider->ghost.ghostPositions.capacity(), 0u);
    EXPECT_EQ(rider->ghost.ghostTimeSlices.capacity(), 0u);
    EXPECT_LT(sizeof(GlobalSettings), size_t{64 * 1024});
    const auto bytes = StridingGhost(5);
    StartRace(&bytes);
    EXPECT_EQ(rider->ghost.ghostPositions.size(), 5u);
    EXPECT_EQ(rider->ghost.ghostFrameIndex.size(), 5u);
    rider->ghost.ResetGhostRecordAndPlayback();
    EXPECT_EQ(rider->ghost.ghostPositions.capacity(), 0u);
    EXPECT_EQ(rider->ghost.ghostNumberOfFrames, 0);
}

TEST_F(GhostPlayback, AMissingRecordingLeavesNoGhostAndLogsOnce) {
    LogCapture log;
    StartRace(nullptr);
    EXPECT_FALSE(rider->ghost.playbackGhost);
    EXPECT_FALSE(rider->ghost.hasGhostRecording);
    EXPECT_TRUE(log.Contains("Ghost file not found"));
    RunUntilRolling();
    Frames(30);
    EXPECT_EQ(rider->ghost.currentGhostPlayback, RaceGhost::GHOST_PLAYBACK_WAITING_TO_START);
    EXPECT_LT(Ghost().x, -1000);  // still parked off screen
}

TEST_F(GhostPlayback, ATruncatedRecordingPlaysWhatItHoldsWithOneLogLine) {
    auto bytes = StridingGhost(6);
    bytes.resize(4 + 3 * 20 + 7);  // three whole records and a torn one
    LogCapture log;
    StartRace(&bytes);
    int ghostLines = 0;
    for (const std::string& line : log.Lines()) ghostLines += line.find("Ghost recording") != std::string::npos;
    EXPECT_EQ(ghostLines, 1);
    EXPECT_TRUE(rider->ghost.playbackGhost);
    EXPECT_EQ(rider->ghost.ghostNumberOfFrames, 3);
    EXPECT_FLOAT_EQ(rider->ghost.ghostFinishTimeLoaded, 0.2f);
    EXPECT_EQ(rider->ghost.ghostPositions.size(), 3u);  // nothing read past the end
}

TEST_F(GhostPlayback, AnOversizedCountStopsAtTheLimit) {
    std::vector<uint8_t> bytes;
    PutFloat(bytes, 1e9f);
    for (int k = 0; k < 20001; ++k)
        for (float v : {float(k), 0.0f, 0.0f, float(k) / 60, 0.0f}) PutFloat(bytes, v);
    LogCapture log;
    StartRace(&bytes);
    EXPECT_EQ(rider->ghost.ghostNumberOfFrames, 20000);
    EXPECT_FLOAT_EQ(rider->ghost.ghostFinishTimeLoaded, 19999.0f / 60);
    EXPECT_TRUE(log.Contains("above 20000"));
}

class RaceGhostPiece : public GameTest {};

TEST_F(RaceGhostPiece, TheGapIsTheGhostsTimeAtTheRidersXAgainstTheClock) {
    const auto bytes = StridingGhost(4);  // x 100..130 at 0.0..0.3 s
    RaceGhost ghost;
    ASSERT_TRUE(ghost.LoadTracks(bytes, 1));
    EXPECT_FALSE(ghost.UpdateGap(true, 115, 0.1f)) << "the gap is off until shown against a playing ghost";
    ghost.playbackGhost = true;
    EXPECT_FALSE(ghost.UpdateGap(false, 115, 0.1f)) << "the gap is off while the setting hides it";
    EXPECT_FALSE(ghost.ghostGapKnown);
    struct Case {
        const char* name;
        float x, clock, gap;
    } cases[] = {
        {"between records: interpolated", 115, 0.1f, 0.05f},
        {"past the last record", 200, 0.5f, 0.3f - 0.5f},
        {"put back by a slam", 104, 0.2f, 0.04f - 0.2f},
        {"before the first record", 50, 0.3f, -0.3f},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(ghost.UpdateGap(true, c.x, c.clock)) << c.name;
        EXPECT_NEAR(ghost.ghostGap, c.gap, 1e-5f) << c.name;
    }
    EXPECT_TRUE(ghost.ghostGapKnown);
}

TEST_F(RaceGhostPiece, RecordsOneRecordAStepUpToTheLimit) {
    RaceGhost ghost;
    ghost.Record({1, 2, 0}, 270, 14, 0.5f);  // turned past half: kept as -90
    ghost.Record({3, 4, 0}, 90, 15, 0.25f);
    ASSERT_EQ(ghost.ghostRecording.size(), 2u);
    EXPECT_EQ(ghost.ghostRecording[0], (std::array<float, 5>{1, 2, -90, 0.5f, 14}));
    EXPECT_EQ(ghost.ghostRecording[1], (std::array<float, 5>{3, 4, 90, 0.75f, 15}));
    ghost.ghostRecording.resize(kMaxGhostFrames);
    ghost.Record({5, 6, 0}, 0, 1, 0.5f);
    EXPECT_EQ(ghost.ghostRecording.size(), static_cast<size_t>(kMaxGhostFrames));
    EXPECT_FLOAT_EQ(ghost.ghostRecordClock, 0.75f) << "a full recording stops its clock too";
}

}  // namespace
}  // namespace tl::test
