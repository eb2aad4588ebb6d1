// The game heard through OpenAL Soft's loopback device: sounds start on
// the frame of their event, the rolling loop's pitch follows the speed,
// slams and popups fall silent, and sound off is silence.
#include "audio_test_support.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

std::string FixtureLevel(const std::string& name) {
    auto bytes = ReadFileBytes(std::string(TRICKLINE_TEST_LEVELS) + "/" + name + ".txt");
    return bytes ? std::string(bytes->begin(), bytes->end()) : std::string();
}

class AudioRenderTest : public AudioRunFixture {};

TEST_F(AudioRenderTest, TheTokenSoundsOnTheFrameOfThePickup) {
    StartHeard(FixtureLevel("pickups_slam"));
    OnlyHear({"soundToken"});
    long pickupFrame = -1;
    int tokens = rider->pickups.tokensCollected;
    Run(400, "", [&](long frame) {
        if (pickupFrame < 0 && rider->pickups.tokensCollected > tokens) pickupFrame = frame;
    });
    ASSERT_GE(pickupFrame, 0) << "the run never took the token";
    const std::vector<float> left = Left(0, static_cast<long>(mix.size() / 2 / kFrameSamples));
    size_t onset = 0;
    while (onset < left.size() && std::fabs(left[onset]) < 0.01f) ++onset;
    ASSERT_LT(onset, left.size()) << "the token was never heard";
    EXPECT_NEAR(static_cast<double>(onset) / kFrameSamples, static_cast<double>(pickupFrame), 1.0);
    // And it is the token: its ringing E6 (1319 Hz) is the strongest pitch.
    EXPECT_NEAR(DominantHz(Left(pickupFrame, 12), kRate, 500, 3000), 1319, 30);
}

TEST_F(AudioRenderTest, TheRollingLoopRisesInPitchWithTheSpeed) {
    StartHeard(FlatLevel(300));
    OnlyHear({"soundRolling"});
    RunUntilRolling();
    struct Stretch {
        float speed, pitch = 0, hz = 0;
    } stretches[] = {{20}, {45}};
    long frame = 0;
    for (Stretch& s : stretches) {
        Run(60, "", [&](long) { rider->body.moveVector.x = s.speed; });
        s.pitch = Source("soundRolling")->pitch;
        s.hz = DominantHz(Left(frame + 15, 45), kRate, 80, 1000);
        frame += 60;
    }
    ASSERT_GT(stretches[1].pitch, stretches[0].pitch);
    // The tread hum moves with the pitch: measured against the game's own
    // pitch values, within a spectrum bin or two.
    EXPECT_NEAR(stretches[1].hz / stretches[0].hz, stretches[1].pitch / stretches[0].pitch, 0.12)
        << stretches[0].hz << " Hz at pitch " << stretches[0].pitch << ", " << stretches[1].hz << " Hz at pitch "
        << stretches[1].pitch;
    EXPECT_GT(stretches[1].hz, stretches[0].hz * 1.3f);
}

TEST_F(AudioRenderTest, ASlamIsSilentWithoutTheScreamAndCriesWithIt) {
    for (bool scream : {false, true}) {
        SCOPED_TRACE(scream ? "scream on" : "scream off");
        mix.clear();
        StartHeard(FixtureLevel("pickups_slam"));
        WithoutMusic();
        Globals().screamEnabled = scream;
        long slamFrame = -1;
        Run(600, "", [&](long frame) {
            if (slamFrame < 0 && rider->body.currentMoveType == SC::MOVE_SLAMMING) slamFrame = frame;
        });
        ASSERT_GE(slamFrame, 0);
        // Loops stop at the slam; the landing and pickups rang out long
        // before. From a tenth of a second on, only the cry may sound.
        const float peak = PeakOf(Left(slamFrame + 6, 40));
        if (scream)
            EXPECT_GT(peak, 0.05f);
        else
            EXPECT_EQ(peak, 0.0f);
        // Before the slam the ride was audible either way.
        EXPECT_GT(PeakOf(Left(slamFrame - 30, 30)), 0.01f);
    }
}

TEST_F(AudioRenderTest, SoundOffIsSilenceThroughAWholeRide) {
    StartHeard(FixtureLevel("pickups_slam"), false);
    Run(600);
    EXPECT_GT(rider->lives.slamCount, 0);
    EXPECT_GT(rider->pickups.tokensCollected, 0);
    EXPECT_EQ(PeakOf(mix), 0.0f);
}

TEST_F(AudioRenderTest, TheLocationMusicPlaysAndThePausePopupSilencesIt) {
    StartHeard(FlatLevel(300));
    OnlyHear({"soundLevelMusic"});
    engine->Find("soundLevelMusic")->GetBehaviour<LevelMusic>()->enabled = true;
    Run(240, "120 key escape");
    ASSERT_TRUE(rider->showEndgameMenu);
    EXPECT_EQ(Source("soundLevelMusic")->clip->name, "musicLocation1");
    EXPECT_GT(PeakOf(Left(30, 80)), 0.02f);
    EXPECT_EQ(PeakOf(Left(130, 100)), 0.0f);
}

TEST_F(AudioRenderTest, TheMasterVolumeScalesTheWholeMix) {
    StartHeard(FlatLevel(300));
    OnlyHear({"soundLevelMusic"});
    engine->Find("soundLevelMusic")->GetBehaviour<LevelMusic>()->enabled = true;
    Run(60);
    engine->masterVolume = 0;
    Run(60);
    EXPECT_GT(PeakOf(Left(10, 50)), 0.02f);
    EXPECT_LT(PeakOf(Left(75, 45)), 0.001f);
}

}  // namespace
}  // namespace tl::test
