// The rider's sounds: loops by move type, pitch by speed, the free hub,
// loop repair and the sound setting.
#include <gtest/gtest.h>

#include "game_fixture.h"
#include "platform/log.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

class SoundTest : public InGameFixture {
protected:
    // Returns with the rider rolling and 30 frames further on; the tests then set move type, trick
    // or speed by hand and call the sound methods directly.
    void StartOn(bool skater = false, int location = 1) {
        Start(FlatLevel(60), skater, location);
        RunUntilRolling();
        Frames(30);
    }
};

// Data without a sound manifest: the ride goes on, every sound a silent
// stand-in, and the log says so once.
TEST_F(SoundTest, WithoutAManifestEverySoundIsASilentStandIn) {
    const std::filesystem::path empty = FreshTempDir("no_manifest");
    InGameOptions o;
    o.levelText = FlatLevel(60);
    o.prepare = [&](Engine& e) { e.resources.SetRoots({empty}); };
    // The capture has to be in place before StartWith, since the missing manifest is reported
    // while the game starts.
    LogCapture log;
    StartWith(o);
    int said = 0;
    for (const std::string& line : log.Lines()) said += line.find("they stay silent") != std::string::npos;
    EXPECT_EQ(said, 1);
    EXPECT_TRUE(log.Contains("soundRailGrind"));
    for (const RiderSound& sound : kRiderSounds) {
        // The table holds pointers to members, so the loop reaches the rider's own sound slots. A
        // slot is filled even without a clip; only the clip inside it is null.
        ASSERT_NE(rider->*sound.field, nullptr) << sound.name;
        EXPECT_EQ((rider->*sound.field)->clip, nullptr) << sound.name;
    }
    RunUntilRolling();
    Frames(30);
    EXPECT_EQ(rider->body.currentMoveType, SC::MOVE_ROLLING);
}

TEST_F(SoundTest, RollingPitchFollowsTheSpeed) {
    StartOn();
    struct Case {
        // The expected values lie on one line, 1 + 0.016 * (speed - 25): 50 gives 1 + 0.4 and 18
        // gives 1 - 0.112.
        float speed, pitch;
    } cases[] = {{50, 1.4f}, {18, 0.888f}, {25, 1}};
    for (const auto& c : cases) {
        rider->body.moveVector.x = c.speed;
        rider->UpdateRollSoundPitch();
        EXPECT_NEAR(rider->soundRolling->pitch, c.pitch, 1e-5f) << c.speed;
        EXPECT_NEAR(rider->soundFreeHub->pitch, c.pitch, 1e-5f) << c.speed;  // rolling: the same
    }
    // In the air the free hub slows back to 1 at 0.2 a second.
    rider->body.currentMoveType = SC::MOVE_FALLING;
    rider->soundFreeHub->pitch = 1.1f;
    // One call covering 0.1 s moves the pitch by 0.2 * 0.1 = 0.02, so 1.1 becomes 1.08. From 1.01
    // the same step would pass 1, so it has to stop there exactly.
    rider->currentDelta = 0.1f;
    rider->UpdateRollSoundPitch();
    EXPECT_NEAR(rider->soundFreeHub->pitch, 1.08f, 1e-5f);
    rider->soundFreeHub->pitch = 1.01f;
    rider->UpdateRollSoundPitch();
    EXPECT_EQ(rider->soundFreeHub->pitch, 1);
}

TEST_F(SoundTest, FreeHubIsQuietWhilePedalling) {
    StartOn();
    rider->currentTrick = SC::TRICK_PEDAL;
    Frames(1);  // the volume is set before the run step
    EXPECT_FLOAT_EQ(rider->soundFreeHub->volume, 0.009f);
    rider->currentTrick = SC::TRICK_NONE;
    Frames(1);
    EXPECT_FLOAT_EQ(rider->soundFreeHub->volume, 0.025f);
}

TEST_F(SoundTest, LoopRepairByMoveType) {
    StartOn();
    rider->StopAllSounds();
    rider->currentTrick = SC::TRICK_NONE;
    rider->CheckForSoundDropouts();
    EXPECT_TRUE(rider->soundRolling->IsPlaying());
    EXPECT_TRUE(rider->soundFreeHub->IsPlaying());
    rider->body.currentMoveType = SC::MOVE_JUMPING;
    // Clears the loops started for rolling, so a free hub that plays after the next check was
    // started for the jump.
    rider->StopAllLoopingSounds();
    rider->CheckForSoundDropouts();
    EXPECT_FALSE(rider->soundRolling->IsPlaying());
    EXPECT_TRUE(rider->soundFreeHub->IsPlaying());
    rider->body.currentMoveType = SC::MOVE_GRINDING;
    rider->CheckForSoundDropouts();
    EXPECT_TRUE(rider->soundLedgeGrind->IsPlaying());  // location 1: the ledge loop on rails too
    EXPECT_FALSE(rider->soundRailGrind->IsPlaying());
}

TEST_F(SoundTest, SkateboardNeverPlaysTheFreeHub) {
    StartOn(true);
    // The shared name points at the skateboard's own loop, so code that plays soundRolling needs
    // no separate case for it.
    EXPECT_EQ(rider->soundRolling, rider->sound_SKATER_Rolling);
    rider->StopAllSounds();
    for (int move : {SC::MOVE_ROLLING, SC::MOVE_JUMPING, SC::MOVE_FALLING, SC::MOVE_GRINDING}) {
        rider->body.currentMoveType = move;
        rider->CheckForSoundDropouts();
        rider->ResumeSounds();
    }
    rider->OnFallStart();
    EXPECT_FALSE(rider->soundFreeHub->IsPlaying());
    // The play count also catches a free hub that was started and stopped again between the
    // checks.
    EXPECT_EQ(rider->soundFreeHub->PlayCount(), 0u);
}

TEST_F(SoundTest, OneShotStillPlayingIsNotRestarted) {
    StartOn();
    rider->soundLand->Stop();
    // Later counts are compared with this one, because the start of the ride may already have
    // played the clip.
    const uint32_t before = rider->soundLand->PlayCount();
    rider->PlaySound(rider->soundLand);
    rider->PlaySound(rider->soundLand);
    EXPECT_EQ(rider->soundLand->PlayCount(), before + 1);
    Frames(40);  // the clip ends
    rider->PlaySound(rider->soundLand);
    EXPECT_EQ(rider->soundLand->PlayCount(), before + 2);
}

TEST_F(SoundTest, SoundOffPlaysNothingButStopsStillStop) {
    StartOn();
    Globals().soundEnabled = false;
    rider->StopAllSounds();
    rider->soundOllieHit->Stop();
    rider->PlaySound(rider->soundOllieHit);
    EXPECT_FALSE(rider->soundOllieHit->IsPlaying());
    Frames(20);  // no loop repair either
    EXPECT_FALSE(rider->soundRolling->IsPlaying());
    // A loop is started with sound on and stopped with it off: stopping must not depend on the
    // setting, or the loop would run on.
    Globals().soundEnabled = true;
    rider->PlaySound(rider->soundRolling);
    Globals().soundEnabled = false;
    rider->StopAllSounds();
    EXPECT_FALSE(rider->soundRolling->IsPlaying());
}

TEST_F(SoundTest, RailGrindsUseTheRailLoopOnlyInLocationsTwoAndThree) {
    struct Case {
        int location;
        bool railLoop;
    } cases[] = {{1, false}, {2, true}, {3, true}, {4, false}};
    for (const auto& c : cases) {
        Start(FlatLevel(20), false, c.location);
        // The flag is the inverse of the expected rail loop: when set, it sends rail grinds to the
        // ledge sound.
        EXPECT_EQ(rider->tiles.useLedgeSoundOnRails, !c.railLoop) << c.location;
        // A tile made by hand, with the rider put in a fall towards it, takes the place of a real
        // landing, so the level needs no rail.
        SlopeTile rail(0.0001f, true);
        rider->body.currTile = &rail;
        rider->body.currentMoveType = SC::MOVE_FALLING;
        rider->body.moveVector = {30, -20, 0};
        rider->OnGrindStart();
        EXPECT_EQ(rider->soundRailGrind->IsPlaying(), c.railLoop) << c.location;
        EXPECT_EQ(rider->soundRailHit->IsPlaying(), c.railLoop) << c.location;
        EXPECT_EQ(rider->soundLedgeGrind->IsPlaying(), !c.railLoop) << c.location;
    }
}

}  // namespace
}  // namespace tl::test
