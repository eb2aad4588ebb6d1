// The obstacles' own per-frame behaviour: start positions, car wheels,
// the ghoul's swing and the pitchfork's thrust.
#include "level/obstacle_records.h"

#include "platform/engine.h"
#include "platform/scene_node.h"

namespace tl {

// Only the first call stores anything, so running SetUpScene again on a node that has already
// moved keeps the original pose.
void ObstacleStart::Remember(const SceneNode& node) {
    if (started) return;
    startPos = node.Position();
    startRotation = node.Rotation();
    started = true;
}

void Boulder::SetUpScene() { Remember(*node); }
void Scooter::SetUpScene() { Remember(*node); }
void Buggy::SetUpScene() { Remember(*node); }
void Bird::SetUpScene() { Remember(*node); }

void Car::SetUpScene() {
    Remember(*node);
    UpdateWheelPositions();
}

// The wheels follow the car's position but not its rotation. With the default offsets, a car at x
// 100, y 20 puts its left wheel at 93.9, 18.4.
void Car::UpdateWheelPositions() {
    if (!node) return;
    const Vec3 p = node->Position();
    if (lhsWheel)
        lhsWheel->SetPosition({p.x + carWheelLHSXoffset, p.y + carWheelLHSYOffset, lhsWheel->Position().z});
    if (rhsWheel)
        rhsWheel->SetPosition({p.x + carWheelRHSXoffset, p.y + carWheelRHSYOffset, rhsWheel->Position().z});
}

void Car::ResetPosition() {
    // Until Remember has run, startPos is still the origin, and a reset would send the car there.
    if (!node || !started) return;
    node->SetPosition(startPos);
    node->SetRotation(startRotation);
    UpdateWheelPositions();
}

void GhoulScript::SetUpScene() {
    Remember(*node);
    // The start is the rightmost point of the circle.
    rotationCenter = startPos - Vec3{swingRadius, 0, 0};
}

void GhoulScript::StepFrame() {
    if (isMoving) Swing(GetEngine().time.deltaTime);
}

// Turns the node about the depth axis through rotationCenter, its facing
// turning with it.
void GhoulScript::Swing(float seconds) {
    const Quat turn = Quat::AngleAxis(swingSpeed * seconds, {0, 0, 1});
    // Rotating the offset from the centre preserves the radius; a 0.02 s frame turns it by 4
    // degrees.
    node->SetPosition(rotationCenter + turn * (node->Position() - rotationCenter));
    node->SetRotation(turn * node->Rotation());
}

void PitchForkScript::SetUpScene() { Remember(*node); }

void PitchForkScript::StepFrame() {
    if (isMoving) Slide(GetEngine().time.deltaTime);
}

void PitchForkScript::Slide(float seconds) {
    Vec3 p = node->Position();
    if (slidingUp) {
        p.y += slidingUpSpeed * seconds;
        // Clamping before turning back keeps a long frame from overshooting. A full 11-unit stroke
        // takes about 0.31 s up and 0.92 s down.
        if (p.y > startPos.y + slidingRange) {
            p.y = startPos.y + slidingRange;
            slidingUp = false;
        }
    } else {
        p.y -= slidingDownSpeed * seconds;
        if (p.y < startPos.y - slidingRange) {
            p.y = startPos.y - slidingRange;
            slidingUp = true;
        }
    }
    node->SetPosition(p);
}

}  // namespace tl
