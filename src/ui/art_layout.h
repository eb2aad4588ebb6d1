// Texture names and world sizes of the generated in-game art that is not a
// tile or GUI atlas: object sprites, particles, parallax layers and the
// rider sheets. Colliders and quads use the same sizes as the pictures.
#pragma once

#include <array>

namespace tl {

// A sprite texture and the world size its quad is drawn at (units).
struct SpriteArt {
    const char* texture;
    int pixelsWide, pixelsHigh;
    float worldWidth, worldHeight;
};

// Obstacle and pickup sprites. Each picture's shape spans its quad, so a
// box collider of about the world size (a little smaller) fits it.
inline constexpr SpriteArt kTokenArt{"obj_token", 128, 128, 5.0f, 5.0f};
inline constexpr SpriteArt kStarArt{"obj_star", 128, 128, 5.0f, 5.0f};
inline constexpr SpriteArt kArrowSignArt{"obj_arrow_sign", 128, 256, 4.0f, 8.0f};
inline constexpr SpriteArt kBoulderArt{"obj_boulder", 256, 256, 8.0f, 8.0f};
inline constexpr SpriteArt kSkullBoulderArt{"obj_skull_boulder", 256, 256, 8.0f, 8.0f};
inline constexpr SpriteArt kCarRedArt{"obj_car_red", 512, 256, 16.0f, 8.0f};
inline constexpr SpriteArt kCarBlueArt{"obj_car_blue", 512, 256, 16.0f, 8.0f};
inline constexpr SpriteArt kCarBlackArt{"obj_car_black", 512, 256, 16.0f, 8.0f};
inline constexpr SpriteArt kCarWheelArt{"obj_car_wheel", 128, 128, 3.6f, 3.6f};
inline constexpr SpriteArt kScooterArt{"obj_scooter", 256, 256, 9.0f, 9.0f};
inline constexpr SpriteArt kBuggyArt{"obj_buggy", 512, 256, 14.0f, 7.0f};
inline constexpr SpriteArt kBirdArt{"obj_bird", 256, 128, 6.0f, 3.0f};
inline constexpr SpriteArt kPitchforkArt{"obj_pitchfork", 128, 512, 3.0f, 12.0f};
inline constexpr SpriteArt kGhoulArt{"obj_ghoul", 256, 256, 7.0f, 7.0f};

// Car wheel centres, relative to the car body's centre (world units).
// The wheels touch the ground 3 units below the body's centre.
inline constexpr float kCarWheelOffsetX = 5.0f;
inline constexpr float kCarWheelOffsetY = -1.2f;

// Fire flip-book: kFlameFrames frames side by side in one strip; play at
// kFlameFrameSeconds a frame. The flame's base is the strip's bottom edge.
inline constexpr SpriteArt kFlameSheetArt{"obj_flame_sheet", 1024, 256, 4.0f, 8.0f};
inline constexpr int kFlameFrames = 8;
inline constexpr float kFlameFrameSeconds = 0.06f;

// Particles: soft round sprites, tinted by nothing (colour is in the art).
inline constexpr SpriteArt kTokenParticleArt{"particle_token", 64, 64, 1.2f, 1.2f};
inline constexpr SpriteArt kStarParticleArt{"particle_star", 64, 64, 1.2f, 1.2f};
inline constexpr SpriteArt kBoostParticleArt{"particle_boost", 64, 64, 1.5f, 1.5f};

inline constexpr std::array<SpriteArt, 18> kSpriteArts = {
    kTokenArt,    kStarArt,      kArrowSignArt,  kBoulderArt,      kSkullBoulderArt,
    kCarRedArt,   kCarBlueArt,   kCarBlackArt,   kCarWheelArt,     kScooterArt,
    kBuggyArt,    kBirdArt,      kPitchforkArt,  kGhoulArt,        kFlameSheetArt,
    kTokenParticleArt, kStarParticleArt, kBoostParticleArt,
};

// Parallax layers, per location: "location<N>_background" fills the view
// (96 x 48 units covers a 21:9 screen at half-height 20) and
// "location<N>_midground" is wide enough for the layer's whole drift.
inline constexpr int kBackgroundPixelsWide = 2048, kBackgroundPixelsHigh = 1024;
inline constexpr float kBackgroundWorldWidth = 96.0f, kBackgroundWorldHeight = 48.0f;
inline constexpr int kMidgroundPixelsWide = 2048, kMidgroundPixelsHigh = 1024;
inline constexpr float kMidgroundWorldWidth = 160.0f, kMidgroundWorldHeight = 80.0f;

// Rider sheets: 11 cells of 92 px a row, frames 0 to 120; a cell shows the
// rider at 10 x 10 units with the wheels (or board wheels) touching the
// line kRiderGroundLine of the cell's height below its top, centred.
inline constexpr int kRiderSheetSize = 1024;
inline constexpr int kRiderCellPixels = 92;
inline constexpr int kRiderFramesAcross = 11;
inline constexpr int kRiderFrameCount = 121;
inline constexpr float kRiderGroundLine = 0.94f;
// The ghost versions: same layout, translucent.
inline constexpr const char* kBmxGhostSheet = "BMXFrames_HD_ghost";
inline constexpr const char* kSkaterGhostSheet = "SkaterFrames_HD_ghost";

}  // namespace tl
