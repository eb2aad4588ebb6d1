// The trick catalogue: every pose of the rider is a trick with an id and
// frame lists on the rider sheet; what else a trick is lives in its row
// (rider/trick_rows.h). SkaterControl takes these as its own fields (it
// derives from the structs below), so the rules read `TRICK_OLLIE` or
// `backflipFrames` directly.
#pragma once

#include <vector>

namespace tl {

using FrameList = std::vector<int>;

struct TrickIds {
    static constexpr int TRICK_NONE = 0;
    static constexpr int TRICK_PEDAL = 1;
    static constexpr int TRICK_BUNNY_HOP = 2;
    static constexpr int TRICK_BACKFLIP = 3;
    static constexpr int TRICK_FRONTFLIP = 4;
    static constexpr int TRICK_SUPERMAN = 5;
    static constexpr int TRICK_NOHANDS_FLIP = 6;
    static constexpr int TRICK_360_JUMP = 7;
    static constexpr int TRICK_BARSPIN = 8;
    static constexpr int TRICK_TAILWHIP = 9;
    static constexpr int TRICK_NOHANDS = 10;
    static constexpr int TRICK_PEG_GRIND = 11;
    static constexpr int TRICK_ICEPICK = 12;
    static constexpr int TRICK_TOOTHPICK = 13;
    static constexpr int TRICK_BMX_FEEBLE = 14;
    static constexpr int TRICK_BMX_SMITH = 15;
    static constexpr int TRICK_OLLIE = 16;
    static constexpr int TRICK_NOLLIE = 17;
    static constexpr int TRICK_PUSH = 18;
    static constexpr int TRICK_5050_GRIND = 19;
    static constexpr int TRICK_KICKFLIP = 20;
    static constexpr int TRICK_NOLLIEFLIP = 21;
    static constexpr int TRICK_360_OLLIE = 22;
    static constexpr int TRICK_NOLLIE_360_OLLIE = 23;
    static constexpr int TRICK_POPSHUV = 24;
    static constexpr int TRICK_NOLLIE_POPSHUV = 25;
    static constexpr int TRICK_360_KICKFLIP = 26;
    static constexpr int TRICK_NOLLIE_360_KICKFLIP = 27;
    static constexpr int TRICK_SKATER_BACKFLIP = 28;
    static constexpr int TRICK_KROOKS = 29;
    static constexpr int TRICK_NOSESLIDE = 30;
    static constexpr int TRICK_NOSE_BLUNT = 31;
    static constexpr int TRICK_FIVE_O = 32;
    static constexpr int TRICK_BOARDSLIDE = 33;
    static constexpr int TRICK_SMITH_GRIND = 34;
    static constexpr int TRICK_DARKSLIDE = 35;
    static constexpr int TRICK_BACKLIP = 36;
    static constexpr int TRICK_LAND_SOFT = 37;
    static constexpr int TRICK_LAND_HARD = 38;
    static constexpr int TRICK_PUSH_OFF = 39;
    static constexpr int TRICK_VICTORY = 40;
    static constexpr int TRICK_RACE_LOST = 41;
    static constexpr int TRICK_DOUBLE_BACKFLIP = 42;
    static constexpr int numberOfTricks = 43;

    // Rail must be in reach / a grind may follow a running trick: the same set.
    static bool IsGrindTrick(int trickType);
    static bool IsFillerTrick(int trickType) { return IsGrindTrick(trickType); }
    // The rider sits lower on the rail with these.
    static bool IsDeepGrindTrick(int trickType);
    static bool IsNonScoringTrick(int trickType);
    // Skateboard stance: grinds on the nose or the tail of the board.
    static bool IsNoseGrind(int trickType);
    static bool IsTailGrind(int trickType);
    // The regular/nollie form of a flat trick for the stance after a grind;
    // any other trick is returned unchanged.
    static int NollieForm(int trickType);
    static int RegularForm(int trickType);
};

enum class TrickStepper { None, Push, Jump, Land, Link };

// Frame numbers on the rider sheet, one entry per animation step.
struct TrickFrameLists {
    // BMX.
    FrameList pedalSlowFrames{1, 1, 1, 1, 2, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    FrameList pedalMediumFrames{1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6};
    FrameList pedalFastFrames{1, 2, 3, 4, 5, 6};
    FrameList pushOffFrames{91, 91, 91, 91, 91, 91, 91, 91, 91, 92, 93, 94, 95, 96};
    FrameList bunnyHopFrames{11, 12, 13, 14, 15, 15, 15, 16, 17, 18};
    FrameList backflipFrames{22, 23, 24, 24, 24, 25, 26};
    FrameList frontflipFrames{27, 28, 29, 29, 29, 30, 31};
    FrameList tailwhipFrames{44, 45, 46, 47, 48, 49, 50, 51, 52, 53, 54};
    FrameList threeSixtyOllieFrames{55, 56, 57, 58, 59, 59, 60, 60, 61, 62, 63};
    FrameList fiveOGrindFrames{66, 67, 68};
    FrameList noseGrindFrames{69, 70, 71};
    FrameList supermanFrames{11, 12, 13, 33, 34, 35, 36, 36, 35, 34, 33, 13, 12, 11};
    FrameList barSpinFrames{11, 12, 13, 14, 77, 78, 79, 80, 81, 82, 83, 84, 18};
    FrameList landHardFrames{18, 19, 20, 20, 20, 19, 19, 18};
    FrameList landSoftFrames{18, 19, 19, 18};
    FrameList smithGrindFrames{65, 76, 75};
    FrameList feebleGrindFrames{72, 73, 74};
    FrameList fiftyFiftyFrames{0};
    FrameList victoryFrames{99, 100, 101, 102, 103, 104, 105, 106, 107, 108, 109, 110, 111};
    FrameList raceLostFrames{96, 95, 94, 93, 92, 91, 91, 91, 91, 91, 91, 91, 91};
    FrameList noHandsFrames{11, 12, 13, 14, 112, 113, 114, 115, 116, 116, 117, 118, 119, 120};
    FrameList noHandsFlipFrames{11, 12, 13, 14, 112, 113, 114, 115, 116,
                                116, 116, 116, 116, 116, 117, 118, 119, 120};
    // Skateboard.
    FrameList SKATER_pushOffFrames{112, 112, 113, 114, 115, 116};
    FrameList SKATER_pushFrames{0, 1, 2, 3, 4, 5, 6, 6, 6, 7, 8};
    FrameList SKATER_ollieFrames{11, 12, 13, 14, 14, 14, 15, 16, 17};
    FrameList SKATER_kickflipFrames{11, 12, 22, 23, 24, 25, 26, 27, 27, 27, 16, 17};
    FrameList SKATER_nollieFrames{33, 34, 35, 15, 16, 17};
    FrameList SKATER_nollieFlipFrames{33, 34, 35, 36, 37, 38, 39, 40, 41, 16, 17};
    FrameList SKATER_threeSixtyKickflipFrames{11, 12, 13, 44, 45, 46, 47, 48, 49, 50, 51, 52, 16, 17};
    FrameList SKATER_threeSixtyOllieFrames{11, 12, 66, 67, 68, 69, 70, 71, 72, 73, 74};
    FrameList SKATER_nollieThreeSixtyFlipFrames{33, 34, 35, 94, 95, 96, 97, 98, 117, 118, 16, 17};
    FrameList SKATER_popshuvitFrames{11, 12, 13, 55, 56, 57, 58, 59, 60, 61, 16, 17};
    FrameList SKATER_nolliePopshuvitFrames{33, 34, 35, 43, 53, 54, 62, 63, 64, 65, 16, 17};
    FrameList SKATER_nollieThreeSixtyOllieFrames{33, 34, 66, 67, 68, 69, 70, 71, 72, 73, 74};
    FrameList SKATER_fiveOFrames{77, 78, 79};
    FrameList SKATER_backflipFrames{11, 21, 76, 119, 119, 119, 119, 119, 119,
                                    119, 119, 119, 119, 119, 119, 120, 21, 11};
    FrameList SKATER_backLipFrames{9, 10};
    FrameList SKATER_darkSlideFrames{28, 29, 30};
    FrameList SKATER_willyGrindFrames{19, 31, 32};
    FrameList SKATER_boardslideFrames{19, 20};
    FrameList SKATER_krookedGrindFrames{80, 81, 82};
    FrameList SKATER_backSmithFrames{83, 84, 85};
    FrameList SKATER_bluntFrames{88, 89, 90};
    FrameList SKATER_fiftyFiftyFrames{91};
    FrameList SKATER_landSoftFrames{87, 87, 87};
    FrameList SKATER_landHardFrames{87, 87, 87, 87, 87};
    FrameList SKATER_victoryFrames{11, 12, 13, 99, 100, 101, 102, 103, 104,
                                   105, 106, 107, 108, 109, 110, 111};
    FrameList SKATER_raceLostFrames{11, 11, 11};

};

// Sprite-sheet addressing: cells of 92 px on a 1024 px sheet, 11 a row.
inline constexpr float frameFraction = 0.08984375f;
inline constexpr int framesAcross = 11;

}  // namespace tl
