// The OpenAL back end on its own: a voice follows its source's play count,
// pause holds, a destroyed source falls silent, and a clip with no file
// plays silence rather than failing.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>

#include "audio_test_support.h"
#include "platform/log.h"

namespace tl::test {
namespace {

class AudioOutTest : public ::testing::Test {
protected:
    static constexpr int kRate = 48000;

    void SetUp() override {
        engine.resources.SetRoots({TRICKLINE_DATA_DIR});
        engine.RegisterScene(0, "sounds", [](Scene&) {});
        engine.LoadScene(0);
        out = audio::AudioOut::OpenLoopback(kRate);
        ASSERT_TRUE(out);
    }
    SoundSource& AddSource(const std::string& clip, bool loop) {
        SceneNode* n = engine.CurrentScene().CreateNode(clip);
        auto loaded = engine.resources.LoadSound(clip);
        if (!loaded) {
            loaded = std::make_shared<SoundClip>();
            loaded->name = clip;
            loaded->lengthSeconds = 1;
        }
        SoundSource& s = n->AddSoundSource(loaded);
        s.loop = loop;
        return s;
    }
    // One frame: step, sync, and the frame's mix (left channel).
    std::vector<float> Frame() {
        engine.Step(1.0f / 60);
        out->Sync(engine);
        std::vector<float> left;
        std::vector<float> mix = out->Render(kRate / 60);
        for (size_t i = 0; i < mix.size(); i += 2) left.push_back(mix[i]);
        return left;
    }
    std::vector<float> Frames(int n) {
        std::vector<float> all;
        for (int i = 0; i < n; ++i) {
            std::vector<float> f = Frame();
            all.insert(all.end(), f.begin(), f.end());
        }
        return all;
    }

    Engine engine{{1280, 720}, 1};
    std::unique_ptr<audio::AudioOut> out;
};

TEST_F(AudioOutTest, AVoiceStartsStopsAndGoesWithItsSource) {
    SoundSource& engineLoop = AddSource("soundEngine", true);
    EXPECT_EQ(PeakOf(Frames(2)), 0.0f);
    EXPECT_EQ(out->VoiceCount(), 0u);  // no voice until the source first plays
    engineLoop.Play();
    EXPECT_GT(PeakOf(Frames(90)), 0.02f);  // loops on past its one second
    engineLoop.Pause();
    Frame();
    EXPECT_EQ(PeakOf(Frames(5)), 0.0f);
    engineLoop.UnPause();
    EXPECT_GT(PeakOf(Frames(5)), 0.02f);
    engineLoop.Stop();
    Frame();
    EXPECT_EQ(PeakOf(Frames(5)), 0.0f);
    engineLoop.Play();
    Frames(2);
    engine.CurrentScene().Destroy(engine.Find("soundEngine"));
    Frame();
    EXPECT_EQ(out->VoiceCount(), 0u);
    EXPECT_EQ(PeakOf(Frames(5)), 0.0f);
}

TEST_F(AudioOutTest, AOneShotRingsOutAndPitchAndVolumeFollowTheSource) {
    SoundSource& horn = AddSource("soundCarHorn", false);
    horn.Play();
    std::vector<float> heard = Frames(60);
    // The 0.6 s horn: loud while blown, then silence, never looped.
    EXPECT_GT(PeakOf(heard, 0, kRate / 2), 0.05f);
    EXPECT_EQ(PeakOf(heard, kRate * 7 / 10), 0.0f);
    // Twice the pitch: the token's ringing E6 (1319 Hz) an octave up.
    SoundSource& token = AddSource("soundToken", false);
    token.Play();
    const float normalHz = DominantHz(Frames(12), kRate, 500, 4000);
    token.pitch = 2;
    token.Play();
    const float highHz = DominantHz(Frames(12), kRate, 500, 4000);
    EXPECT_NEAR(normalHz, 1319, 15);
    EXPECT_NEAR(highHz / normalHz, 2, 0.03) << normalHz << " Hz, then " << highHz << " Hz";
    horn.volume = 0.25f;
    horn.Play();
    const float quarter = PeakOf(Frames(20));
    horn.volume = 1;
    horn.Play();
    const float full = PeakOf(Frames(20));
    EXPECT_NEAR(quarter / full, 0.25f, 0.05f);
}

TEST_F(AudioOutTest, AClipWithNoFilePlaysSilence) {
    SoundSource& missing = AddSource("noSuchSound", true);
    missing.Play();
    EXPECT_EQ(PeakOf(Frames(10)), 0.0f);
    EXPECT_EQ(out->VoiceCount(), 1u);
}

// The browser's page writes the clips in after its first frame: a clip
// first played before its file came is heard from its next play on.
TEST_F(AudioOutTest, AClipWhoseFileComesLaterIsHeardOnItsNextPlay) {
    const std::filesystem::path late =
        std::filesystem::temp_directory_path() / ("trickline-late-clip-" + std::to_string(std::random_device{}()));
    std::filesystem::remove_all(late);
    std::filesystem::create_directories(late / "sounds");
    engine.resources.SetRoots({TRICKLINE_DATA_DIR, late.string()});
    SoundSource& horn = AddSource("soundLateHorn", false);
    horn.Play();
    EXPECT_EQ(PeakOf(Frames(10)), 0.0f);
    std::filesystem::copy_file(std::filesystem::path(TRICKLINE_DATA_DIR) / "sounds" / "soundCarHorn.wav",
                               late / "sounds" / "soundLateHorn.wav");
    EXPECT_EQ(PeakOf(Frames(5)), 0.0f);  // not played again yet
    horn.Play();
    EXPECT_GT(PeakOf(Frames(20)), 0.05f);
    std::filesystem::remove_all(late);
}

TEST_F(AudioOutTest, AWindowAwayHoldsEverySoundAndTheGamesOwnPauseOutlastsIt) {
    SoundSource& engineLoop = AddSource("soundEngine", true);
    SoundSource& music = AddSource("musicMenu", true);
    engineLoop.Play();
    music.Play();
    EXPECT_GT(PeakOf(Frames(10)), 0.02f);
    engine.input.SetFocused(false);
    EXPECT_EQ(PeakOf(Frames(30)), 0.0f);
    music.Play();  // started again while away: still nothing heard
    EXPECT_EQ(PeakOf(Frames(5)), 0.0f);
    EXPECT_TRUE(engineLoop.IsPlaying()) << "the game's state is the game's";
    engineLoop.Pause();
    music.Stop();
    Frame();
    engine.input.SetFocused(true);
    EXPECT_EQ(PeakOf(Frames(5)), 0.0f) << "a pause made while away stays";
    engineLoop.UnPause();
    EXPECT_GT(PeakOf(Frames(5)), 0.02f);
}

TEST(AudioDevice, NoDeviceIsOneLineForThePlayer) {
    // Without a sound server OpenAL finds no device; where one exists this
    // test has nothing to say.
    std::vector<std::string> told;
    LogSink previous = SetProblemSink([&](std::string_view line) { told.emplace_back(line); });
    auto out = audio::AudioOut::OpenDevice();
    SetProblemSink(previous);
    if (out) GTEST_SKIP() << "this machine has an audio device";
    ASSERT_EQ(told.size(), 1u);
    EXPECT_EQ(told[0], "no audio device found; the game runs without sound");
}

}  // namespace
}  // namespace tl::test
