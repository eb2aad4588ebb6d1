// The keyed poses of both rider sheets, frame by frame. Each row is a run
// of frames from one pose to another; the frame lists that play them are
// the game's trick tables (rolling, pedal or push cycle, jumps, flips,
// spins, grinds, landings, push-off, victory).
#include <cstddef>

#include "rider_model.h"

namespace artgen {
namespace {

using P = Pose;

PoseKey Key(int frame, Pose p) { return {frame, frame, p, p}; }
PoseKey Run(int first, int last, Pose from, Pose to) { return {first, last, from, to}; }

std::vector<PoseKey> BmxKeys() {
    return {
        Key(0, P{}),  // rolling; also the peg grind
        Run(1, 6, P{.crouch = 0.25, .lean = 20, .crank = 0}, P{.crouch = 0.25, .lean = 20, .crank = 300}),
        // Bunny hop: crouch, pop, bike pulled up, level out, reach for the ground.
        Key(11, P{.crouch = 0.6, .lean = 25}),
        Key(12, P{.crouch = 0.85, .lean = 30}),
        Key(13, P{.pitch = 18, .crouch = 0.3, .lean = 5}),
        Key(14, P{.pitch = 8, .tuck = 0.6, .crouch = 0.5, .lean = 12}),
        Key(15, P{.tuck = 0.9, .crouch = 0.6, .lean = 15}),
        Key(16, P{.pitch = -5, .tuck = 0.5, .crouch = 0.45, .lean = 15}),
        Key(17, P{.pitch = -3, .tuck = 0.1, .crouch = 0.3, .lean = 15}),
        Key(18, P{.crouch = 0.55, .lean = 22}),
        // Landings: soft, then hard.
        Key(19, P{.crouch = 0.8, .lean = 28}),
        Key(20, P{.crouch = 1.0, .lean = 35}),
        Key(21, P{.crouch = 0.6, .lean = 22}),
        // Back flip tuck (the game turns the rider).
        Key(22, P{.pitch = 10, .crouch = 0.5, .lean = -10}),
        Key(23, P{.tuck = 0.6, .crouch = 0.7, .lean = 0}),
        Key(24, P{.tuck = 1.0, .crouch = 0.8, .lean = 10}),
        Key(25, P{.tuck = 0.5, .crouch = 0.6, .lean = 12}),
        Key(26, P{.pitch = -5, .crouch = 0.4, .lean = 15}),
        // Front flip tuck.
        Key(27, P{.pitch = -10, .crouch = 0.5, .lean = 40}),
        Key(28, P{.tuck = 0.6, .crouch = 0.7, .lean = 45}),
        Key(29, P{.tuck = 1.0, .crouch = 0.8, .lean = 50}),
        Key(30, P{.tuck = 0.5, .crouch = 0.6, .lean = 30}),
        Key(31, P{.crouch = 0.4, .lean = 18}),
        // Superman: legs float back until the body lies flat over the bike.
        Run(33, 36, P{.tuck = 0.3, .crouch = 0.5, .lean = 40, .legsBack = 0.25},
            P{.tuck = 0.2, .crouch = 0.4, .lean = 72, .legsBack = 1.0}),
        // Tailwhip: the frame turns a full circle about the steering axis.
        Key(44, P{.tuck = 0.4, .crouch = 0.6, .lean = 20}),
        Run(45, 53, P{.rideYaw = 36, .tuck = 0.7, .crouch = 0.5, .lean = 18},
            P{.rideYaw = 324, .tuck = 0.7, .crouch = 0.5, .lean = 18}),
        Key(54, P{.rideYaw = 360, .tuck = 0.4, .crouch = 0.5, .lean = 18}),
        // 360: rider and bike turn together.
        Run(55, 63, P{.rigYaw = 0, .tuck = 0.5, .crouch = 0.5}, P{.rigYaw = 360, .tuck = 0.5, .crouch = 0.5}),
        // Smith: front peg low, rear up.
        Key(65, P{.pitch = -6, .crouch = 0.6, .lean = 25}),
        Key(76, P{.pitch = -12, .crouch = 0.75, .lean = 30}),
        Key(75, P{.pitch = -14, .crouch = 0.8, .lean = 32}),
        // Icepick: on the back peg, front wheel up.
        Run(66, 68, P{.pitch = 12, .crouch = 0.5, .lean = 5}, P{.pitch = 28, .crouch = 0.55, .lean = 0}),
        // Toothpick: on the front peg, back wheel up.
        Run(69, 71, P{.pitch = -10, .crouch = 0.5, .lean = 30}, P{.pitch = -24, .crouch = 0.6, .lean = 36}),
        // Feeble: back peg on the rail, front over it, the bike skewed.
        Run(72, 74, P{.rideYaw = 15, .pitch = -5, .crouch = 0.6, .lean = 25},
            P{.rideYaw = 28, .pitch = -8, .crouch = 0.7, .lean = 28}),
        // Barspin: throw, the bars turn round, catch.
        Key(77, P{.tuck = 0.4, .armsOut = 0.4, .barYaw = 30}),
        Run(78, 83, P{.tuck = 0.5, .armsOut = 0.7, .barYaw = 75}, P{.tuck = 0.5, .armsOut = 0.7, .barYaw = 300}),
        Key(84, P{.tuck = 0.3, .armsOut = 0.15, .barYaw = 345}),
        // Standing beside the bike, then getting on and riding off.
        Run(91, 96, P{.crouch = 0, .lean = 0, .off = 1}, P{.crouch = 0.25, .lean = 20, .crank = 120, .off = 0}),
        // Victory: a wheelie with both fists up.
        Key(99, P{.crouch = 0.4}),
        Run(100, 104, P{.pitch = 2, .lean = 5, .armsUp = 0.2}, P{.pitch = 12, .lean = 0, .armsUp = 1}),
        Run(105, 108, P{.pitch = 12, .lean = 0, .armsUp = 1}, P{.pitch = 16, .lean = -3, .armsUp = 0.7}),
        Run(109, 111, P{.pitch = 16, .lean = -3, .armsUp = 0.8}, P{.pitch = 10, .lean = 0, .armsUp = 1}),
        // No-hands: arms spread wide and back.
        Run(112, 116, P{.tuck = 0.2, .armsOut = 0.15}, P{.tuck = 0.4, .crouch = 0.4, .armsOut = 1}),
        Run(117, 120, P{.tuck = 0.35, .armsOut = 0.75}, P{.tuck = 0.1, .armsOut = 0}),
    };
}

// Keys the frames of a list one after another from one pose to another.
void Along(std::vector<PoseKey>& keys, std::vector<int> frames, Pose from, Pose to) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        const double t = frames.size() > 1 ? static_cast<double>(i) / (frames.size() - 1) : 0;
        keys.push_back(Key(frames[i], Lerp(from, to, t)));
    }
}

std::vector<PoseKey> SkaterKeys() {
    const P air{.tuck = 0.7, .crouch = 0.55, .armsOut = 0.4};
    auto with = [](P p, auto set) {
        set(p);
        return p;
    };
    std::vector<PoseKey> k = {
        Key(0, P{.crouch = 0.35, .lean = 8}),  // as rolling: the push starts from it
        // Push: the back foot steps down, drives back and returns.
        Key(1, P{.crouch = 0.4, .lean = 10, .footBack = 0.3}),
        Key(2, P{.crouch = 0.5, .lean = 12, .footBack = 0.6}),
        Key(3, P{.crouch = 0.55, .lean = 14, .footBack = 1.0}),
        Key(4, P{.crouch = 0.5, .lean = 12, .footBack = 0.7}),
        Key(5, P{.crouch = 0.45, .lean = 10, .footBack = 0.4}),
        Key(6, P{.crouch = 0.4, .lean = 9, .footBack = 0.15}),
        Key(7, P{.crouch = 0.35, .lean = 8}),
        Key(8, P{.crouch = 0.3, .lean = 8}),
        // Back lip: tail on the coping, leaning back.
        Key(9, P{.pitch = 15, .crouch = 0.55, .lean = -10}),
        Key(10, P{.pitch = 22, .crouch = 0.6, .lean = -15, .armsOut = 0.3}),
        // Rolling and the ollie: crouch, snap the tail, float, land.
        Key(11, P{.crouch = 0.35, .lean = 8}),
        Key(12, P{.crouch = 0.75, .lean = 15}),
        Key(13, P{.pitch = 28, .crouch = 0.35, .lean = 5}),
        Key(14, P{.pitch = 8, .tuck = 0.7, .crouch = 0.6, .armsOut = 0.3}),
        Key(15, P{.tuck = 0.5, .crouch = 0.5, .armsOut = 0.3}),
        Key(16, P{.pitch = -4, .tuck = 0.2, .crouch = 0.4, .armsOut = 0.2}),
        Key(17, P{.crouch = 0.55, .lean = 12}),
        // Boardslide: the board across the rail.
        Key(19, P{.rideYaw = 70, .crouch = 0.5, .armsOut = 0.5}),
        Key(20, P{.rideYaw = 90, .crouch = 0.6, .armsOut = 0.6}),
        // Back flip tuck (the game turns the rider).
        Key(21, P{.tuck = 0.3, .crouch = 0.6, .lean = -10}),
        Key(76, P{.tuck = 0.7, .crouch = 0.7, .armsOut = 0.3}),
        Key(119, P{.tuck = 1.0, .crouch = 0.8, .armsOut = 0.2}),
        Key(120, P{.tuck = 0.5, .crouch = 0.6}),
        // Darkslide: the board rolled over, grip side down on the rail.
        Key(28, P{.roll = 90, .crouch = 0.5}),
        Key(29, P{.roll = 180, .crouch = 0.55}),
        Key(30, P{.roll = 180, .crouch = 0.6, .armsOut = 0.5}),
        // Willy: nose on the rail, board angled.
        Key(31, P{.rideYaw = 45, .pitch = -8, .crouch = 0.5, .lean = 20}),
        Key(32, P{.rideYaw = 60, .pitch = -10, .crouch = 0.55, .lean = 22, .armsOut = 0.3}),
        // Nollie: crouch, snap the nose, float.
        Key(33, P{.crouch = 0.75, .lean = 25}),
        Key(34, P{.pitch = -28, .crouch = 0.35, .lean = 20}),
        Key(35, P{.pitch = -8, .tuck = 0.7, .crouch = 0.6, .armsOut = 0.3}),
        // Five-o: tail on the rail.
        Run(77, 79, P{.pitch = 10, .crouch = 0.5, .lean = 0}, P{.pitch = 20, .crouch = 0.55, .lean = -2}),
        // Crooks: nose on the rail, skewed.
        Run(80, 82, P{.rideYaw = 20, .pitch = -10, .crouch = 0.5, .lean = 25},
            P{.rideYaw = 28, .pitch = -18, .crouch = 0.6, .lean = 28}),
        // Back smith: back truck on the rail, nose dipped past it.
        Run(83, 85, P{.pitch = -8, .crouch = 0.6, .lean = 20}, P{.pitch = -14, .crouch = 0.75, .lean = 24}),
        Key(87, P{.crouch = 0.85, .lean = 20}),  // landing
        // Noseblunt: the board stood up on its nose.
        Run(88, 90, P{.pitch = -35, .crouch = 0.5, .lean = 25}, P{.pitch = -60, .crouch = 0.6, .lean = 30}),
        Key(91, P{.crouch = 0.5, .lean = 8}),  // 50-50
        // Victory: fists up.
        Run(99, 103, P{.crouch = 0.3, .armsUp = 0.2}, P{.crouch = 0.2, .lean = 0, .armsUp = 1}),
        Run(104, 107, P{.crouch = 0.2, .lean = 0, .armsUp = 1}, P{.crouch = 0.4, .lean = 0, .armsUp = 0.7}),
        Run(108, 111, P{.crouch = 0.4, .lean = 0, .armsUp = 0.8}, P{.crouch = 0.25, .lean = 0, .armsUp = 1}),
        // Standing beside the board, stepping on and pushing away.
        Key(112, P{.crouch = 0, .lean = 0, .off = 1}),
        Key(113, P{.crouch = 0.15, .lean = 4, .off = 0.6}),
        Key(114, P{.crouch = 0.3, .lean = 8, .off = 0.3, .footBack = 0.6}),
        Key(115, P{.crouch = 0.45, .lean = 12, .footBack = 0.9}),
        Key(116, P{.crouch = 0.35, .lean = 9, .footBack = 0.2}),
    };
    // Flips and shuvs: the board turns under the floating feet.
    Along(k, {22, 23, 24, 25, 26, 27}, with(air, [](P& p) { p.roll = 30; p.rideDrop = 0.6; }),
          with(air, [](P& p) { p.roll = 360; p.rideDrop = 0.3; }));
    Along(k, {36, 37, 38, 39, 40, 41}, with(air, [](P& p) { p.roll = -30; p.rideDrop = 0.6; }),
          with(air, [](P& p) { p.roll = -360; p.rideDrop = 0.3; }));
    Along(k, {44, 45, 46, 47, 48, 49, 50, 51, 52}, with(air, [](P& p) { p.rideYaw = 40; p.roll = 40; p.rideDrop = 0.5; }),
          with(air, [](P& p) { p.rideYaw = 360; p.roll = 360; p.rideDrop = 0.3; }));
    Along(k, {94, 95, 96, 97, 98, 117, 118}, with(air, [](P& p) { p.rideYaw = -50; p.roll = -50; p.rideDrop = 0.5; }),
          with(air, [](P& p) { p.rideYaw = -360; p.roll = -360; p.rideDrop = 0.3; }));
    Along(k, {55, 56, 57, 58, 59, 60, 61}, with(air, [](P& p) { p.rideYaw = 26; p.rideDrop = 0.4; }),
          with(air, [](P& p) { p.rideYaw = 180; p.rideDrop = 0.3; }));
    Along(k, {43, 53, 54, 62, 63, 64, 65}, with(air, [](P& p) { p.rideYaw = -26; p.rideDrop = 0.4; }),
          with(air, [](P& p) { p.rideYaw = -180; p.rideDrop = 0.3; }));
    // 360 ollie: rider and board turn together.
    Along(k, {66, 67, 68, 69, 70, 71, 72, 73, 74}, with(air, [](P& p) { p.rigYaw = 20; p.tuck = 0.6; }),
          with(air, [](P& p) { p.rigYaw = 360; p.tuck = 0.3; }));
    return k;
}

}  // namespace

const std::vector<PoseKey>& PoseTable(RiderKind kind) {
    static const std::vector<PoseKey> bmx = BmxKeys();
    static const std::vector<PoseKey> skater = SkaterKeys();
    return kind == RiderKind::Bmx ? bmx : skater;
}

Pose PoseOfFrame(RiderKind kind, int frame) {
    for (const PoseKey& k : PoseTable(kind)) {
        if (frame < k.first || frame > k.last) continue;
        const double t = k.last > k.first ? static_cast<double>(frame - k.first) / (k.last - k.first) : 0;
        return Lerp(k.from, k.to, t);
    }
    // Frames no list plays show the rolling pose.
    return PoseOfFrame(kind, kind == RiderKind::Bmx ? 0 : 11);
}

}  // namespace artgen
