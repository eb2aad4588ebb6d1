// Screen classes by aspect ratio and corner-relative placement of GUI nodes.
#include <string>

#include "platform/camera.h"
#include "platform/log.h"
#include "platform/scene_node.h"
#include "settings/global_settings.h"

namespace tl {

int GlobalSettings::GetDeviceScreenWidth() {
    const ScreenSize& s = screen_;
    float longSide = static_cast<float>(std::max(s.width, s.height));
    float shortSide = static_cast<float>(std::min(s.width, s.height));
    // Squarer than 1.4 : 1 is a tablet shape.
    if (shortSide > 0 && longSide / shortSide < 1.4f) return DEVICE_IPAD;
    return DEVICE_RETINA;
}

bool GlobalSettings::IsRetinaAspect() { return GetDeviceScreenWidth() == DEVICE_RETINA; }

// Every device takes the phone layout.
bool GlobalSettings::IsIpadAspect() { return false; }

bool GlobalSettings::IsIphone5Aspect() {
    const ScreenSize& s = screen_;
    Log("CHECKING FOR I5: Dims:" + std::to_string(s.width) + "," + std::to_string(s.height));
    return static_cast<long>(s.width) * s.height == 727040;
}

float GlobalSettings::GetMaxScreenDimension() {
    const ScreenSize& s = screen_;
    return static_cast<float>(std::max(s.width, s.height));
}

void GlobalSettings::SetTransformRelativeToCorner(int theCorner, float xPad, float yPad,
                                                  SceneNode* theTransform, Camera* theCamera) {
    if (!theTransform || !theCamera) return;
    float z = theTransform->Position().z;
    float w = static_cast<float>(theCamera->PixelWidth());
    float h = static_cast<float>(theCamera->PixelHeight());
    // Corner in the camera's viewport pixels, then inset in world units.
    struct CornerRow {
        float px, py, dx, dy;
    };
    static constexpr CornerRow kCorners[4] = {
        {0, 1, 1, -1},  // top left
        {1, 1, -1, -1}, // top right
        {0, 0, 1, 1},   // bottom left
        {1, 0, -1, 1},  // bottom right
    };
    if (theCorner < 0 || theCorner > 3) {
        theTransform->SetPosition({0, 0, z});
        return;
    }
    const CornerRow& c = kCorners[theCorner];
    Rect r = theCamera->PixelRect();
    Vec3 world = theCamera->ScreenToWorldPoint(
        {r.x + c.px * w, r.y + c.py * h, theCamera->nearClipPlane});
    theTransform->SetPosition({world.x + c.dx * xPad, world.y + c.dy * yPad, z});
}

}  // namespace tl
