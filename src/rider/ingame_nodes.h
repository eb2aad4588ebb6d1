// The in-game scene's nodes the controller steps, as the scene builder
// makes them and hands them to SkaterControl before its first frame.
#pragma once

namespace tl {

class LevelSetup;
class SceneNode;

struct InGameNodes {
    SceneNode* theSkater = nullptr;           // "Skater", with its three probes
    SceneNode* collisionPoint = nullptr;      // "MidPoint": the wheels
    SceneNode* rearCollisionPoint = nullptr;  // "LeftPoint": the back wheel
    SceneNode* headCollisionPoint = nullptr;  // "HeadPoint"
    SceneNode* theGhostSkater = nullptr;
    SceneNode* mainCamera = nullptr;
    SceneNode* inGameGuiParent = nullptr;
    SceneNode* endgameMenuParent = nullptr;
    SceneNode* midgroundLayer = nullptr;
    SceneNode* trickTipBackground = nullptr;
    SceneNode* trickTipDarkScreen = nullptr;
    SceneNode* tokenEmitter = nullptr;
    SceneNode* starEmitter = nullptr;
    SceneNode* boostEmitter = nullptr;
    LevelSetup* levelSetupScript = nullptr;
};

}  // namespace tl
