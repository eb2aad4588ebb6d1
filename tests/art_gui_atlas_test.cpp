// The generated GUI atlas, rider sheets and sprites: every atlas rectangle
// holds a picture, the gaps between them stay clear, and the rider sheets
// keep the layout the animation addresses.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "sdl_test_support.h"
#include "art/art_layout.h"
#include "art/gui_atlas_layout.h"

namespace tl {
namespace {

// Takes the bare texture name: the folder and the .png ending are added here. Callers test Empty()
// on the result before they go over its pixels.
test::Pixels LoadTexture(const std::string& name) {
    return test::LoadPng(std::string(TRICKLINE_DATA_DIR) + "/textures/" + name + ".png");
}

// The table's own guiScoreStarCoords entry is skipped and the nine star states, k from 1 to 9, are
// added in its place. Each state is then tested as a picture, and its pixels don't count as strays
// in the gap check.
std::vector<GuiAtlasRect> EveryPicture() {
    std::vector<GuiAtlasRect> rects;
    for (const GuiAtlasRect& r : kGuiAtlasRects)
        if (std::string(r.field) != "guiScoreStarCoords") rects.push_back(r);
    for (int k = 1; k <= 9; ++k) rects.push_back(GuiScoreStarCoords(k));
    return rects;
}

// Rectangles are half-open: one with x0 = 10 and x1 = 20 covers columns 10 to 19, so two that
// touch at 20 share no pixel. The pixel loops in the tests stop at the same edge.
bool InsideAny(const std::vector<GuiAtlasRect>& rects, int x, int y) {
    return std::any_of(rects.begin(), rects.end(),
                       [&](const GuiAtlasRect& r) { return x >= r.x0 && x < r.x1 && y >= r.y0 && y < r.y1; });
}

TEST(GuiAtlasArt, EveryRectangleHoldsAPictureAndTheGapsAreClear) {
    const test::Pixels atlas = LoadTexture(kGuiAtlasTexture);
    ASSERT_FALSE(atlas.Empty());
    ASSERT_EQ(atlas.width, kGuiAtlasSize);
    ASSERT_EQ(atlas.height, kGuiAtlasSize);
    const std::vector<GuiAtlasRect> rects = EveryPicture();
    for (const GuiAtlasRect& r : rects) {
        int drawn = 0, area = 0;
        for (int y = static_cast<int>(r.y0); y < r.y1; ++y)
            for (int x = static_cast<int>(r.x0); x < r.x1; ++x, ++area) drawn += atlas.At(x, y).a > 0;
        // At least a quarter of the rectangle must have some alpha: 40 by 20 is 800 pixels, so 200
        // are enough. Multiplying keeps the test exact where an integer division would round.
        EXPECT_GE(drawn * 4, area) << r.field << " at " << r.x0 << ", " << r.y0 << ": " << drawn << " of " << area;
    }
    // The order of the conditions below matters: strays goes up only for a drawn pixel outside the
    // rectangles, and its old value is 0 just once, so first keeps the topmost stray, leftmost in
    // its row.
    int strays = 0;
    std::string first;
    for (int y = 0; y < atlas.height; ++y)
        for (int x = 0; x < atlas.width; ++x)
            if (!InsideAny(rects, x, y) && atlas.At(x, y).a != 0 && strays++ == 0)
                first = std::to_string(x) + ", " + std::to_string(y);
    EXPECT_EQ(strays, 0) << "first drawn gap pixel at " << first;
}

// The nine star states fill up in order: each has more gold than the last.
TEST(GuiAtlasArt, ProgressStarFillsStepByStep) {
    const test::Pixels atlas = LoadTexture(kGuiAtlasTexture);
    ASSERT_FALSE(atlas.Empty());
    // Starts below zero so that the first state may hold no gold at all.
    int previous = -1;
    for (int k = 1; k <= 9; ++k) {
        const GuiAtlasRect r = GuiScoreStarCoords(k);
        int gold = 0;
        for (int y = static_cast<int>(r.y0); y < r.y1; ++y)
            for (int x = static_cast<int>(r.x0); x < r.x1; ++x) {
                const test::Rgba c = atlas.At(x, y);
                // Gold is nearly opaque with strong red, fair green and little blue: (255, 200,
                // 40) counts, while white fails on its blue.
                gold += c.a > 200 && c.r > 180 && c.g > 110 && c.b < 120;
            }
        EXPECT_GT(gold, previous) << "star state " << k;
        previous = gold;
    }
}

// rollingFrame is the frame whose wheels are measured against the ground line; ghost chooses which
// alpha limit the sheet must meet.
struct SheetCase {
    const char* texture;
    int rollingFrame;
    bool ghost;
};

class RiderSheetArt : public ::testing::TestWithParam<SheetCase> {};

TEST_P(RiderSheetArt, EveryFrameIsDrawnInItsCellAndRollsOnTheGroundLine) {
    const SheetCase c = GetParam();
    const test::Pixels sheet = LoadTexture(c.texture);
    ASSERT_FALSE(sheet.Empty()) << c.texture;
    ASSERT_EQ(sheet.width, kRiderSheetSize);
    const int cell = kRiderCellPixels;
    int maxAlpha = 0;
    for (int n = 0; n < kRiderFrameCount; ++n) {
        // Frames run left to right, then down: with 11 across, frame 10 ends the top row and frame
        // 11 starts the second at x = 0.
        const int x0 = (n % kRiderFramesAcross) * cell, y0 = (n / kRiderFramesAcross) * cell;
        int drawn = 0;
        for (int y = y0; y < y0 + cell; ++y)
            for (int x = x0; x < x0 + cell; ++x) {
                drawn += sheet.At(x, y).a > 0;
                maxAlpha = std::max(maxAlpha, sheet.At(x, y).a);
            }
        // More than a twentieth of the cell must be drawn, so a few stray pixels don't pass for a
        // frame.
        EXPECT_GT(drawn, cell * cell / 20) << c.texture << " frame " << n;
    }
    // Nothing outside the 11 x 11 cells.
    int outside = 0;
    for (int y = 0; y < sheet.height; ++y)
        for (int x = 0; x < sheet.width; ++x)
            if (x >= kRiderFramesAcross * cell || y >= kRiderFramesAcross * cell) outside += sheet.At(x, y).a > 0;
    EXPECT_EQ(outside, 0) << c.texture;
    // The rolling pose's wheels touch the ground line.
    const int x0 = (c.rollingFrame % kRiderFramesAcross) * cell, y0 = (c.rollingFrame / kRiderFramesAcross) * cell;
    // Rows are read downwards, so the last one stored is the lowest drawn, counted from the cell's
    // top; -1 remains if the cell is empty.
    int lowest = -1;
    for (int y = y0; y < y0 + cell; ++y)
        for (int x = x0; x < x0 + cell; ++x)
            if (sheet.At(x, y).a > 0) lowest = y - y0;
    EXPECT_NEAR(lowest, kRiderGroundLine * cell, 2.5) << c.texture;
    if (c.ghost) {
        // maxAlpha covers the cells of all frames, so one pixel above 160 in any of them fails a
        // ghost sheet.
        EXPECT_LE(maxAlpha, 160) << "a ghost sheet is translucent";
    } else {
        EXPECT_EQ(maxAlpha, 255);
    }
}

// Each ghost sheet is measured at the same rolling frame as its solid counterpart, 0 or 11.
INSTANTIATE_TEST_SUITE_P(Sheets, RiderSheetArt,
                         ::testing::Values(SheetCase{"BMXFrames_HD", 0, false}, SheetCase{"SkaterFrames_HD", 11, false},
                                           SheetCase{kBmxGhostSheet, 0, true}, SheetCase{kSkaterGhostSheet, 11, true}));

// Every sprite and layer the scenes will load exists at its stated size.
TEST(SpriteArt, EveryTextureExistsAtItsSize) {
    for (const SpriteArt& art : kSpriteArts) {
        const test::Pixels p = LoadTexture(art.texture);
        ASSERT_FALSE(p.Empty()) << art.texture;
        EXPECT_EQ(p.width, art.pixelsWide) << art.texture;
        EXPECT_EQ(p.height, art.pixelsHigh) << art.texture;
    }
    for (int location = 1; location <= 4; ++location) {
        const std::string prefix = "location" + std::to_string(location);
        const test::Pixels back = LoadTexture(prefix + "_background");
        EXPECT_EQ(back.width, kBackgroundPixelsWide) << prefix;
        EXPECT_EQ(back.height, kBackgroundPixelsHigh) << prefix;
        // The sky is opaque everywhere; the midground is clear at the top, solid at the bottom.
        EXPECT_EQ(back.At(back.width / 2, 0).a, 255);
        const test::Pixels mid = LoadTexture(prefix + "_midground");
        EXPECT_EQ(mid.width, kMidgroundPixelsWide) << prefix;
        // Sampled in the middle column only, four rows in from the top and the bottom edge.
        EXPECT_EQ(mid.At(mid.width / 2, 4).a, 0) << prefix;
        EXPECT_EQ(mid.At(mid.width / 2, mid.height - 4).a, 255) << prefix;
    }
    const test::Pixels panel = LoadTexture(kGrindTipPanelTexture);
    EXPECT_EQ(panel.width, kGrindTipPanelWidth);
    EXPECT_EQ(panel.height, kGrindTipPanelHeight);
}

}  // namespace
}  // namespace tl
