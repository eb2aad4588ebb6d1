// Listening to the game in tests: a run with the OpenAL back end on its
// loopback device (the real mixer, no sound card) and measures of the mix.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <numbers>
#include <string>
#include <vector>

#include "platform/audio/audio_out.h"
#include "platform/headless/headless_runner.h"
#include "game_fixture.h"
#include "scenes/level_music.h"
#include "settings/game_session.h"

namespace tl::test {

// Magnitude-squared spectrum averaged over Hann windows (Welch); the
// strongest frequency in [lowHz, highHz].
inline float DominantHz(const std::vector<float>& x, int rate, float lowHz, float highHz) {
    constexpr size_t kWindow = 4096;
    const float binHz = static_cast<float>(rate) / kWindow;
    const size_t first = static_cast<size_t>(lowHz / binHz), last = static_cast<size_t>(highHz / binHz);
    std::vector<double> power(last + 1, 0.0);
    std::vector<double> windowed(kWindow);
    for (size_t at = 0; at + kWindow <= x.size(); at += kWindow / 2) {
        for (size_t i = 0; i < kWindow; ++i)
            windowed[i] = x[at + i] * (0.5 - 0.5 * std::cos(2 * std::numbers::pi * static_cast<double>(i) / kWindow));
        for (size_t k = first; k <= last; ++k) {
            double re = 0, im = 0;
            const double w = 2 * std::numbers::pi * static_cast<double>(k) / kWindow;
            for (size_t i = 0; i < kWindow; ++i) {
                re += windowed[i] * std::cos(w * static_cast<double>(i));
                im -= windowed[i] * std::sin(w * static_cast<double>(i));
            }
            power[k] += re * re + im * im;
        }
    }
    size_t best = first;
    for (size_t k = first; k <= last; ++k)
        if (power[k] > power[best]) best = k;
    return static_cast<float>(best) * binHz;
}

inline float PeakOf(const std::vector<float>& x, size_t from = 0, size_t to = SIZE_MAX) {
    float p = 0;
    for (size_t i = from; i < std::min(to, x.size()); ++i) p = std::max(p, std::fabs(x[i]));
    return p;
}

// The in-game scene with its generated sounds, heard through the loopback
// device one frame at a time.
class AudioRunFixture : public InGameFixture {
protected:
    static constexpr int kRate = 48000;
    static constexpr int kFrameSamples = kRate / 60;  // one frame of mix at 1/60 s

    void StartHeard(const std::string& levelText, bool soundOn = true) {
        StartWith({.levelText = levelText,
                   .prepare = [](Engine& e) { e.resources.SetRoots({TRICKLINE_DATA_DIR}); }});
        Globals().soundEnabled = soundOn;
        out = audio::AudioOut::OpenLoopback(kRate);
        ASSERT_TRUE(out);
    }
    SoundSource* Source(const std::string& name) { return engine->Find(name)->sound.get(); }
    void WithoutMusic() {
        engine->Find("soundLevelMusic")->GetBehaviour<LevelMusic>()->enabled = false;
        Source("soundLevelMusic")->Stop();
    }
    // Leaves only these effects audible (and no music): the others keep
    // their state but have no clip to play.
    void OnlyHear(const std::vector<std::string>& names) {
        WithoutMusic();
        engine->CurrentScene().ForEachNode([&](SceneNode& n) {
            if (n.sound && std::find(names.begin(), names.end(), n.name) == names.end()) n.sound->clip = nullptr;
        });
    }

    // Runs `frames` frames headless with the script, mixing each frame's
    // audio after its step; `eachFrame` sees the frame number first.
    void Run(long frames, const std::string& scriptText = "", std::function<void(long)> eachFrame = nullptr) {
        std::string error;
        std::optional<InputScript> script = ParseInputScript(scriptText, "test", error);
        ASSERT_TRUE(script) << error;
        HeadlessOptions h;
        h.frames = frames;
        h.script = &*script;
        h.countDrawing = false;
        h.afterFrame = [&](long frame) {
            if (eachFrame) eachFrame(frame);
            out->Sync(*engine);
            for (float s : out->Render(kFrameSamples)) mix.push_back(s);
        };
        RunHeadless(*engine, h);
    }
    // The left channel from frame `from` for `count` frames.
    std::vector<float> Left(long from, long count) const {
        std::vector<float> left;
        for (long i = from * kFrameSamples; i < (from + count) * kFrameSamples && 2 * i < static_cast<long>(mix.size()); ++i)
            left.push_back(mix[static_cast<size_t>(2 * i)]);
        return left;
    }

    std::unique_ptr<audio::AudioOut> out;
    std::vector<float> mix;  // interleaved stereo, -1 to 1
};

}  // namespace tl::test
