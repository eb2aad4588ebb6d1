// A soak: generated levels in every location, dense random touches, both
// riders and both control modes, a fixed number of frames each. The rider
// must stay finite, never be below the map without slamming, never sit
// without progress for 20 s of game time outside a popup, and the memory
// used must not grow from one game to the next.
#include <gtest/gtest.h>

#include <malloc.h>

#include <cmath>
#include <random>

#include "game_fixture.h"

namespace tl::test {
namespace {

constexpr int kColumns = 160, kRows = 12, kGround = 8;
constexpr int kFramesPerGame = 3000;          // 50 s at 60 frames a second
constexpr float kStuckSeconds = 20;

// Ground at row 8 with fill below, random heights, pits, rails, hazards,
// pickups and any tile id scattered above; a finish near the end.
std::string GeneratedLevel(std::mt19937& rng) {
    std::vector<std::vector<int>> grid(kRows, std::vector<int>(kColumns, 0));
    std::uniform_int_distribution<int> anyId(1, 120), percent(0, 99);
    int top = kGround;
    for (int c = 0; c < kColumns; ++c) {
        if (c > 6 && percent(rng) < 8) continue;  // a pit, often bottomless
        if (c > 6 && percent(rng) < 10) top = std::clamp(top + (percent(rng) < 50 ? -1 : 1), 5, kRows - 2);
        grid[top][c] = 1;
        for (int r = top + 1; r < kRows; ++r) grid[r][c] = 33;
        if (c > 6 && percent(rng) < 12) grid[top - 1][c] = anyId(rng);
        if (c > 6 && percent(rng) < 4) grid[top - 3][c] = anyId(rng);
    }
    grid[kGround - 1][kColumns - 8] = 96;
    return LevelText(grid);
}

class Soak : public InGameFixture {
protected:
    void StartGame(const std::string& text, int location, bool skater, bool autoMode) {
        StartWith(InGameOptions{.levelText = text, .location = location, .skater = skater, .autoMode = autoMode});
    }

    // Random fingers down, moving and up all over the screen, several a frame.
    void RandomTouches(std::mt19937& rng) {
        std::uniform_int_distribution<int> finger(0, 3), action(0, 9);
        std::uniform_real_distribution<float> x(0, 1280), y(0, 560);  // below the pause button
        for (int n = action(rng) % 4; n > 0; --n) {
            const int f = finger(rng);
            const Vec2 at{x(rng), y(rng)};
            switch (action(rng) % 3) {
                case 0: engine->input.FingerDown(f, at); break;
                case 1: engine->input.FingerMove(f, at); break;
                default: engine->input.FingerUp(f, at); break;
            }
        }
    }

    // One game; failures name the game.
    void Play(const std::string& name, std::mt19937& rng) {
        const float mapBottom = -GlobalSettings::tileHeight * (kRows + 1);
        float stuckSeconds = 0, lastX = 0;
        int lastState = -1, lastMove = -1;
        for (int frame = 0; frame < kFramesPerGame; ++frame) {
            engine->input.BeginFrame();
            RandomTouches(rng);
            engine->Step(kDt);
            const Vec3 p = RiderPos();
            ASSERT_TRUE(std::isfinite(p.x) && std::isfinite(p.y)) << name << " frame " << frame;
            const bool slamming = rider->body.currentMoveType == SkaterControl::MOVE_SLAMMING;
            ASSERT_TRUE(p.y >= mapBottom || slamming) << name << " frame " << frame << ": y " << p.y;
            const bool popup = rider->showEndgameMenu || rider->showIngameMenu;
            const bool progress = std::fabs(p.x - lastX) > 0.5f || rider->currentGameState != lastState ||
                                  rider->body.currentMoveType != lastMove;
            stuckSeconds = popup || progress ? 0 : stuckSeconds + kDt;
            ASSERT_LT(stuckSeconds, kStuckSeconds) << name << " frame " << frame << ": no progress, move type "
                                                   << rider->body.currentMoveType << ", state " << rider->currentGameState;
            if (progress) lastX = p.x;
            lastState = rider->currentGameState;
            lastMove = rider->body.currentMoveType;
        }
    }
};

size_t HeapInUse() { return mallinfo2().uordblks; }

TEST_F(Soak, GeneratedLevelsAndRandomInputInEveryLocationRiderAndMode) {
    std::mt19937 rng(20240611);
    size_t heapAfterFirst = 0;
    int games = 0;
    for (int location = 1; location <= 4; ++location)
        for (bool skater : {false, true})
            for (bool autoMode : {true, false}) {
                const std::string name = "location " + std::to_string(location) + (skater ? " skater" : " bmx") +
                                         (autoMode ? " auto" : " manual");
                StartGame(GeneratedLevel(rng), location, skater, autoMode);
                Play(name, rng);
                if (HasFatalFailure()) return;
                if (++games == 1) heapAfterFirst = HeapInUse();
            }
    // Under AddressSanitizer the heap is the sanitizer's (and its leak check
    // runs at exit), so the growth is measured in the plain build only.
#if !defined(__SANITIZE_ADDRESS__)
    // Each game replaces the last scene; a leak of a few hundred bytes a
    // frame would show as megabytes over 16 games of 3000 frames.
    EXPECT_LT(HeapInUse(), heapAfterFirst + (4u << 20)) << "heap after the first game: " << heapAfterFirst;
#else
    (void)heapAfterFirst;
#endif
}

}  // namespace
}  // namespace tl::test
