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

// Obstacle, pickup and marker sprites ("objects/..." under textures/),
// at the quad sizes of the in-game templates; each shape fills about its
// template's collider. Vehicles face left (they drive at the rider).
inline constexpr SpriteArt kTokenArt{"objects/token", 128, 128, 5.0f, 5.0f};
inline constexpr SpriteArt kStarArt{"objects/star", 128, 128, 6.0f, 6.0f};
inline constexpr SpriteArt kArrowSignArt{"objects/arrow", 128, 128, 6.0f, 6.0f};
inline constexpr SpriteArt kBoulderArt{"objects/boulder", 256, 256, 12.0f, 12.0f};
inline constexpr SpriteArt kSkullBoulderArt{"objects/skull_boulder", 256, 256, 12.0f, 12.0f};
inline constexpr SpriteArt kCarArt{"objects/car", 896, 416, 28.0f, 13.0f};  // black, as the template's default
inline constexpr SpriteArt kCarRedArt{"objects/car_red", 896, 416, 28.0f, 13.0f};
inline constexpr SpriteArt kCarBlueArt{"objects/car_blue", 896, 416, 28.0f, 13.0f};
inline constexpr SpriteArt kCarBlackArt{"objects/car_black", 896, 416, 28.0f, 13.0f};
inline constexpr SpriteArt kCarWheelArt{"objects/wheel", 128, 128, 4.5f, 4.5f};
inline constexpr SpriteArt kScooterArt{"objects/scooter", 256, 384, 10.0f, 15.0f};
inline constexpr SpriteArt kBuggyArt{"objects/buggy", 512, 320, 16.0f, 10.0f};
inline constexpr SpriteArt kBirdArt{"objects/bird", 256, 192, 8.0f, 6.0f};
inline constexpr SpriteArt kFireArt{"objects/fire", 192, 320, 6.0f, 10.0f};  // frame 0 of the flip-book
inline constexpr SpriteArt kPitchforkArt{"objects/pitchfork", 96, 448, 3.0f, 14.0f};
inline constexpr SpriteArt kGhoulArt{"objects/ghoul", 256, 384, 8.0f, 12.0f};
inline constexpr SpriteArt kCheckpointArt{"objects/checkpoint", 128, 384, 4.0f, 12.0f};
inline constexpr SpriteArt kFinishArt{"objects/finish", 128, 384, 4.0f, 12.0f};

// Where each vehicle's drawn ground line lies below its node, so that the
// wheels touch the surface where the movement rules rest the vehicle (its
// base point, that far below plus the tiles' collision buffer, rests on the
// ground): car 3 - 0.7, scooter and buggy 3.5 - 0.7 (world units).
inline constexpr float kCarGroundBelow = 2.3f;
inline constexpr float kScooterGroundBelow = 2.8f;
inline constexpr float kBuggyGroundBelow = 2.8f;
// Car wheel centres relative to the car's node.
inline constexpr float kCarWheelOffsetX = 6.5f;
inline constexpr float kCarWheelOffsetY = 0.04f;

// Fire flip-book: kFlameFrames frames of the fire sprite side by side;
// play at kFlameFrameSeconds a frame. The flame's base is the bottom edge.
inline constexpr SpriteArt kFlameSheetArt{"objects/fire_sheet", 1536, 320, 48.0f, 10.0f};
inline constexpr int kFlameFrames = 8;
inline constexpr float kFlameFrameSeconds = 0.06f;

// Particles: soft round sprites, coloured in the art.
inline constexpr SpriteArt kTokenParticleArt{"particles/token", 64, 64, 1.2f, 1.2f};
inline constexpr SpriteArt kStarParticleArt{"particles/star", 64, 64, 1.2f, 1.2f};
inline constexpr SpriteArt kBoostParticleArt{"particles/boost", 64, 64, 1.5f, 1.5f};

inline constexpr std::array<SpriteArt, 22> kSpriteArts = {
    kTokenArt,      kStarArt,      kArrowSignArt,     kBoulderArt,       kSkullBoulderArt, kCarArt,
    kCarRedArt,     kCarBlueArt,   kCarBlackArt,      kCarWheelArt,      kScooterArt,      kBuggyArt,
    kBirdArt,       kFireArt,      kPitchforkArt,     kGhoulArt,         kCheckpointArt,   kFinishArt,
    kFlameSheetArt, kTokenParticleArt, kStarParticleArt, kBoostParticleArt,
};

// Parallax layers, per location: "location<N>_background" rides with the
// camera on a 110 x 40 quad (wide enough for 21:9 at half-height 20);
// "location<N>_midground" is a 160 x 40 quad drifting against the camera,
// transparent above its skyline (half-way down) and opaque below it.
inline constexpr int kBackgroundPixelsWide = 2048, kBackgroundPixelsHigh = 745;
inline constexpr float kBackgroundWorldWidth = 110.0f, kBackgroundWorldHeight = 40.0f;
inline constexpr int kMidgroundPixelsWide = 2048, kMidgroundPixelsHigh = 512;
inline constexpr float kMidgroundWorldWidth = 160.0f, kMidgroundWorldHeight = 40.0f;

// Rider sheets: 11 cells of 92 px a row, frames 0 to 120; a cell shows the
// rider at 10 x 10 units, centred, with the wheels (or board wheels) on the
// line kRiderGroundLine of the cell's height below its top: the wheel probe
// 4.8 below the quad's centre rests 0.7 (the collision buffer) below the
// drawn surface, so the surface is 4.1 below the centre.
inline constexpr int kRiderSheetSize = 1024;
inline constexpr int kRiderCellPixels = 92;
inline constexpr int kRiderFramesAcross = 11;
inline constexpr int kRiderFrameCount = 121;
inline constexpr float kRiderGroundLine = 0.91f;
// The ghost versions: same layout, translucent.
inline constexpr const char* kBmxGhostSheet = "BMXFrames_HD_ghost";
inline constexpr const char* kSkaterGhostSheet = "SkaterFrames_HD_ghost";

}  // namespace tl
