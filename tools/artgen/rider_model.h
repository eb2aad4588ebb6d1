// One rider model for both sheets: a skeleton (hips, knees, feet, shoulders,
// elbows, hands, head) riding a bike or a board, set by a handful of pose
// values. Frames are keyed poses (rider_poses.cpp); in-between frames are
// interpolated, so every sequence moves smoothly.
#pragma once

#include <cairo.h>

#include <vector>

namespace artgen {

enum class RiderKind { Bmx, Skater };

// Units are the rider's world units (the cell is 10 x 10), angles degrees.
struct Pose {
    double lift = 0;      // whole rig raised off the ground line
    double rigYaw = 0;    // rider and ride turn about the vertical axis (360s)
    double rideYaw = 0;   // the bike or board alone (tailwhip, shuvit, slides)
    double roll = 0;      // the board about its long axis (kickflips)
    double pitch = 0;     // the bike or board, nose up positive
    double rideDrop = 0;  // the ride hangs this far below the feet (pops, flips)
    double tuck = 0;      // the ride pulled up to the chest, knees bent
    double crouch = 0.3;  // 0 tall, 1 deep
    double lean = 15;     // torso forward of vertical
    double crank = 0;     // BMX pedals
    double armsOut = 0;   // 0 hands on the bars (or loose), 1 spread wide
    double armsUp = 0;    // 1 both arms raised
    double legsBack = 0;  // 1 legs stretched back off the pedals (superman)
    double off = 0;       // 1 standing on the ground beside the ride
    double footBack = 0;  // skater: back foot pushing on the ground, 0 to 1
    double barYaw = 0;    // BMX handlebar turn (barspin)
    double headTilt = 0;  // head bowed
};

Pose Lerp(const Pose& a, const Pose& b, double t);

// A run of frames from one pose to another (a single frame when first ==
// last); the table of a sheet lists every frame 0 to 120 once.
struct PoseKey {
    int first, last;
    Pose from, to;
};

const std::vector<PoseKey>& PoseTable(RiderKind kind);
// The pose of one frame; the rolling pose for a frame no key covers.
Pose PoseOfFrame(RiderKind kind, int frame);

// Draws the rider in the current user space: origin on the ground line
// below the rider's centre, y up, one unit per world unit.
void DrawRider(cairo_t* cr, RiderKind kind, const Pose& pose);

}  // namespace artgen
