// The camera follows the rider rigidly; the HUD rides with the camera and
// the midground drifts against it by how far the camera has travelled.
#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/skater_control.h"

namespace tl {

void SkaterControl::FollowRiderWithCamera() {
    Vec3 rider = theSkater->Position();
    Vec3 cam = mainCamera->Position();
    mainCamera->SetPosition({rider.x + mainCameraOffsetX, rider.y + mainCameraOffsetY, cam.z});
    if (!showEndgameMenu) PlaceHudOnCamera();
    UpdateMidgroundLayerPosition();
}

void SkaterControl::PlaceHudOnCamera() {
    Vec3 cam = mainCamera->Position();
    Vec3 hud = inGameGuiParent->Position();
    inGameGuiParent->SetPosition({cam.x, cam.y, hud.z});
}

// The fractions are not clamped: past the full range the layer keeps drifting.
void SkaterControl::UpdateMidgroundLayerPosition() {
    const Vec3 s = cameraStartPos;
    const Vec3 c = mainCamera->Position();
    const float w = tileWidth;
    mainCamFractionX = (c.x - s.x) / (w * static_cast<float>(maxTilesWide));
    mainCamFractionY = -((c.y - s.y) / (w * static_cast<float>(maxTilesHigh)));
    newLayerXPos = midLayerStartX + (midLayerEndX - midLayerStartX) * mainCamFractionX;
    newLayerYPos = midLayerStartY + (midLayerEndY - midLayerStartY) * mainCamFractionY;
    Vec3 layer = midgroundLayer->Position();
    midgroundLayer->SetPosition({c.x + newLayerXPos, c.y + newLayerYPos, layer.z});
}

// The parallax layer wears the loaded location's midground picture.
void SkaterControl::ShowLocationMidground() {
    if (!midgroundLayer->renderer) return;
    const std::string name = "location" + levelSetupScript->locationNumber + "_midground";
    midgroundLayer->renderer->sharedMaterial->mainTexture = GetEngine().resources.LoadTexture(name);
}

void SkaterControl::PlaceEndgameMenuByCamera() {
    Vec3 cam = mainCamera->Position();
    endgameMenuParent->SetPosition(
        {cam.x + endgameMenuParentCameraOffsetX, cam.y + endgameMenuParentCameraOffsetY, cam.z});
}

}  // namespace tl
