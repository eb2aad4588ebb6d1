// The generated sounds: every clip the scenes name is there, one-shots end
// and loops join without a click, nothing clips, the loudness of the set
// sits in one range, and the generator writes the same bytes every run.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/resources.h"
#include "platform/sound.h"
#include "rider/skater_control.h"
#include "scenes/sound_manifest.h"
#include "test_support.h"

namespace tl::test {
namespace {

namespace fs = std::filesystem;

// Every clip the scenes make, as sfxgen's manifest lists them.
std::vector<SoundRow> Clips() {
    // A manifest that cannot be read becomes empty text, which the parser reports as an error, so
    // the check on error fails here. That check is not fatal: the caller then gets no rows, and
    // its loop over them checks nothing more.
    std::string error;
    auto text = ReadFileBytes(fs::path(TRICKLINE_DATA_DIR) / kSoundManifestPath);
    std::vector<SoundRow> rows = ParseSoundManifest(text ? std::string(text->begin(), text->end()) : "", error);
    EXPECT_EQ(error, "");
    return rows;
}
// Listed by hand, since the manifest's rows are decoded as .wav files and the music is .ogg. The
// last test adds this list to the row count, so a new track has to be added here too.
const char* kMusic[] = {"musicMenu", "musicCredits", "musicLocation1", "musicLocation2", "musicLocation3",
                        "musicLocation4"};

fs::path SoundsDir() { return fs::path(TRICKLINE_DATA_DIR) / "sounds"; }

// A missing or unreadable file fails the check but still returns a clip, since a function with a
// return value cannot use the fatal ASSERT form.
SoundClip Decoded(const std::string& name) {
    SoundClip clip;
    auto bytes = ReadFileBytes(SoundsDir() / (name + ".wav"));
    EXPECT_TRUE(bytes && DecodeWav(*bytes, clip)) << name;
    return clip;
}

// RMS of the loudest 100 ms, in dBFS: how loud a clip sounds, short or long.
double LoudestDb(const std::vector<int16_t>& s, int rate) {
    // At 44100 Hz the window is 4410 samples; a clip shorter than 100 ms is averaged over its own
    // length instead.
    const size_t w = std::min(s.size(), static_cast<size_t>(rate / 10));
    double sum = 0, best = 0;
    for (size_t i = 0; i < s.size(); ++i) {
        // Sliding sum: each step adds the newest square and drops the one that left the window, so
        // one pass is enough. The squares are whole numbers and their sum stays far below 2^53,
        // where a double is exact, so no rounding error builds up.
        sum += static_cast<double>(s[i]) * s[i];
        if (i >= w) sum -= static_cast<double>(s[i - w]) * s[i - w];
        // While the window is still filling, the sum cannot exceed that of the first full window,
        // because squares are never negative; dividing by w afterwards is therefore right.
        best = std::max(best, sum);
    }
    // A constant 32768 would be 0 dBFS; an RMS of 3277 gives about -20.
    return 20 * std::log10(std::sqrt(best / static_cast<double>(w)) / 32768);
}

// Needs at least two samples. Only the middle step has to be in its place, so nth_element is
// enough: samples 0, 3, 4, 9 have the steps 3, 1, 5, and index 3 / 2 = 1 gives 3.
int MedianStep(const std::vector<int16_t>& s) {
    std::vector<int> steps;
    for (size_t i = 1; i < s.size(); ++i) steps.push_back(std::abs(s[i] - s[i - 1]));
    std::nth_element(steps.begin(), steps.begin() + static_cast<long>(steps.size() / 2), steps.end());
    return steps[steps.size() / 2];
}

// A controller's sound without a row would be a silent stand-in, and a
// loop made as a one-shot would stop under the rider.
TEST(SoundClipsTest, TheManifestHasARowForEverySoundTheControllersPlay) {
    const std::vector<SoundRow> rows = Clips();
    auto row = [&](std::string_view name) {
        auto it = std::find_if(rows.begin(), rows.end(), [&](const SoundRow& r) { return r.name == name; });
        return it == rows.end() ? nullptr : &*it;
    };
    // Kept by hand: a rider sound not named here is expected to be a one-shot.
    const std::vector<std::string_view> loops = {"soundRolling", "sound_SKATER_Rolling", "soundFreeHub",
                                                  "soundRailGrind", "soundLedgeGrind", "soundEngine",
                                                  "soundScooterEngine", "soundBird", "soundGhoul", "soundBoulder"};
    for (const RiderSound& sound : kRiderSounds) {
        SCOPED_TRACE(sound.name);
        const SoundRow* r = row(sound.name);
        ASSERT_NE(r, nullptr);
        EXPECT_EQ(r->scene, "ingame");
        EXPECT_EQ(r->file, std::string(sound.name) + ".wav");
        EXPECT_EQ(r->loop, std::find(loops.begin(), loops.end(), sound.name) != loops.end());
        EXPECT_EQ(r->volume, 1);
    }
    for (const char* name : {"soundButtonPress", "soundSwitch"}) {
        ASSERT_NE(row(name), nullptr) << name;
        EXPECT_EQ(row(name)->scene, "menu");
        EXPECT_FALSE(row(name)->loop);
    }
}

TEST(SoundManifest, BadTextGivesNoRowsAndBadRowsAreLeftOutOrMended) {
    struct Case {
        const char* text;
        size_t rows;
        // True when the text as a whole is unusable. Bad rows inside a proper list are dropped
        // without an error, and an empty list is no error either.
        bool error;
    } cases[] = {
        {"", 0, true},
        {"not json", 0, true},
        {"[1, 2]", 0, true},
        {R"({"sounds": 5})", 0, true},
        {R"({"sounds": []})", 0, false},
        {R"({"sounds": [7, {"file": "a.wav"}, {"name": "a"}, {"name": 3, "file": "a.wav"}]})", 0, false},
        {R"({"sounds": [{"name": "a", "file": "a.wav", "loop": "yes", "volume": 9}]})", 1, false},
    };
    for (const Case& c : cases) {
        std::string error;
        const std::vector<SoundRow> rows = ParseSoundManifest(c.text, error);
        EXPECT_EQ(rows.size(), c.rows) << c.text;
        EXPECT_EQ(!error.empty(), c.error) << c.text;
    }
    std::string error;
    const SoundRow mended =
        ParseSoundManifest(R"({"sounds": [{"name": "a", "file": "a.wav", "loop": "yes", "volume": 9}]})", error)
            .at(0);
    // A loop that is not a boolean comes back as false, a volume of 9 as 1 and a missing scene as
    // empty text; the row itself is kept.
    EXPECT_FALSE(mended.loop);
    EXPECT_EQ(mended.volume, 1);
    EXPECT_EQ(mended.scene, "");
}

TEST(SoundClipsTest, EveryClipHasItsLengthClassAndJoinsOrEndsCleanly) {
    for (const SoundRow& row : Clips()) {
        SCOPED_TRACE(row.name);
        SoundClip clip = Decoded(row.name);
        ASSERT_EQ(clip.channels, 1);
        ASSERT_EQ(clip.sampleRate, 44100);
        const std::vector<int16_t>& s = clip.samples;
        // Guards what follows: the seam, the median step and the last eight samples cannot be read
        // from an almost empty clip.
        ASSERT_GT(s.size(), 1000u);
        if (row.loop) {
            EXPECT_GE(clip.lengthSeconds, 0.9f);
            // The seam is no rougher than the clip's own middle step.
            EXPECT_LE(std::abs(s.front() - s.back()), MedianStep(s));
        } else {
            EXPECT_LE(clip.lengthSeconds, 1.5f);
            // One-shots end in silence: no click when the voice lets go.
            for (size_t i = s.size() - 8; i < s.size(); ++i) EXPECT_LT(std::abs(s[i]), 64) << i;
        }
    }
}

TEST(SoundClipsTest, NothingClipsAndTheSetSitsInOneLoudnessRange) {
    double quietest = 0, loudest = -100;
    for (const SoundRow& row : Clips()) {
        SCOPED_TRACE(row.name);
        SoundClip clip = Decoded(row.name);
        int peak = 0;
        for (int16_t v : clip.samples) peak = std::max(peak, std::abs(int{v}));
        EXPECT_LT(peak, 32000);  // headroom below full scale: never flattened
        const double db = LoudestDb(clip.samples, clip.sampleRate);
        // Each clip may lie anywhere in a 10 dB band, but the spread check after the loop is
        // tighter: clips at -21 and -12.5 both pass here and still fail there, being 8.5 apart.
        EXPECT_GE(db, -22);
        EXPECT_LE(db, -12);
        quietest = std::min(quietest, db);
        loudest = std::max(loudest, db);
    }
    EXPECT_LE(loudest - quietest, 8) << "from " << quietest << " to " << loudest << " dBFS";
}

TEST(SoundClipsTest, TheMusicIsStreamableOggOfAFewBarsToAMinute) {
    for (const char* name : kMusic) {
        SCOPED_TRACE(name);
        auto bytes = ReadFileBytes(SoundsDir() / (std::string(name) + ".ogg"));
        ASSERT_TRUE(bytes);
        SoundClip info;
        ASSERT_TRUE(ReadOggVorbisInfo(*bytes, info));
        EXPECT_EQ(info.channels, 2);
        EXPECT_GE(info.lengthSeconds, 20);
        EXPECT_LE(info.lengthSeconds, 60);
    }
    // A damaged file is refused, not misread.
    SoundClip info;
    EXPECT_FALSE(ReadOggVorbisInfo(std::vector<uint8_t>(100, 'x'), info));
    auto bytes = ReadFileBytes(SoundsDir() / "musicMenu.ogg");
    ASSERT_TRUE(bytes);
    // The first page of an Ogg Vorbis stream is 58 bytes long, so 40 bytes keep the real opening
    // but cut the identification header short.
    bytes->resize(40);
    EXPECT_FALSE(ReadOggVorbisInfo(*bytes, info));
}

TEST(SoundClipsTest, TheGeneratorWritesTheSameBytesEveryRun) {
    const fs::path dir = FreshTempDir("sfxgen_again");
    const std::string command = std::string(TRICKLINE_SFXGEN) + " --out " + dir.string() + " > /dev/null 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0);
    size_t compared = 0;
    for (const auto& entry : fs::directory_iterator(SoundsDir())) {
        SCOPED_TRACE(entry.path().filename().string());
        auto built = ReadFileBytes(entry.path());
        auto again = ReadFileBytes(dir / entry.path().filename());
        ASSERT_TRUE(built && again);
        EXPECT_TRUE(*built == *again);
        ++compared;
    }
    // The count fails if the built folder holds a stray file or lacks an expected one.
    EXPECT_EQ(compared, Clips().size() + std::size(kMusic) + 1);  // and the manifest
}

}  // namespace
}  // namespace tl::test
