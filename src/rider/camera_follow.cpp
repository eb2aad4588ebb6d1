// The camera follows the rider rigidly; the HUD rides with the camera and
// the midground drifts against it by how far the camera has travelled.
#include <algorithm>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "rider/camera_look_ahead.h"
#include "rider/skater_control.h"

namespace tl {

// Only the picture changes: nothing the rider does reads the camera's size.
void SkaterControl::FitRideCameraToScreen() {
    Camera* cam = mainCameraActualCamera;
    if (!cam) return;
    const float aspect = cam->PixelHeight() > 0 ? static_cast<float>(cam->PixelWidth()) / static_cast<float>(cam->PixelHeight()) : 1;
    cam->orthographicSize = RideCameraSize(aspect);
    viewZoom = cam->orthographicSize / kRideCameraSize;
    if (SceneNode* background = mainCamera->Find("Background")) background->localScale = {viewZoom, viewZoom, 1};
    if (midgroundLayer) midgroundLayer->localScale = {viewZoom, viewZoom, 1};
    if (endgameMenuParent) endgameMenuParent->localScale = {viewZoom, viewZoom, 1};
    if (showEndgameMenu) PlaceEndgameMenuByCamera();  // its offset from the camera scales too
    UpdateMidgroundLayerPosition();
}

float SkaterControl::LandscapeViewAhead() const { return mainCameraOffsetX + RideViewHalfWidth(kNarrowestFullAspect); }

void SkaterControl::FollowRiderWithCamera() {
    cameraLookAhead.Step(std::max(0.0f, body.moveVector.x), currentDelta);
    Vec3 rider = theSkater->Position();
    Vec3 cam = mainCamera->Position();
    mainCamera->SetPosition({rider.x + mainCameraOffsetX + cameraLookAhead.lead, rider.y + mainCameraOffsetY, cam.z});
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
    const float w = tiles.tileWidth;
    mainCamFractionX = (c.x - s.x) / (w * static_cast<float>(maxTilesWide));
    mainCamFractionY = -((c.y - s.y) / (w * static_cast<float>(maxTilesHigh)));
    newLayerXPos = midLayerStartX + (midLayerEndX - midLayerStartX) * mainCamFractionX;
    newLayerYPos = midLayerStartY + (midLayerEndY - midLayerStartY) * mainCamFractionY;
    Vec3 layer = midgroundLayer->Position();
    midgroundLayer->SetPosition({c.x + newLayerXPos * viewZoom, c.y + newLayerYPos * viewZoom, layer.z});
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
        {cam.x + endgameMenuParentCameraOffsetX * viewZoom, cam.y + endgameMenuParentCameraOffsetY * viewZoom, cam.z});
}

}  // namespace tl
