// The location carousel: five panels side by side (four locations and
// the races), a camera that a finger drags and that then slides onto a
// panel, the dots, the locks and the panel labels.
#include <cmath>
#include <string>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "art/menu_layout.h"
#include "ui/menu_script_a.h"
#include "art/quad_mesh.h"

namespace tl {

namespace {

using L = MenuLayout;

// One quad of the carousel: the panel it belongs to, the piece of atlas it shows and whether it is
// a lock. Lock rows and panel rows end up in different arrays, and only the panels can be tapped.
struct PanelRow {
    const char* name;
    int panel;          // 1..5; the lock rows use their panel's place
    bool secondAtlas;   // locationPanel2AtlasMaterial
    AtlasCoords rect;
    bool lock;
};

// The first four panels tile one atlas as a two by two grid of 512 squares. The three lock rows
// share one picture but need a quad each, so that each can be hidden by itself.
constexpr PanelRow kPanelRows[] = {
    {"GEN_LOCATION_PANEL_1", 1, false, {0, 0, 512, 512}, false},
    {"GEN_LOCATION_PANEL_2", 2, false, {512, 0, 1024, 512}, false},
    {"GEN_LOCATION_PANEL_3", 3, false, {0, 512, 512, 1024}, false},
    {"GEN_LOCATION_PANEL_4", 4, false, {512, 512, 1024, 1024}, false},
    {"GEN_LOCATION_PANEL_5", 5, true, {0, 0, 512, 512}, false},
    {"GEN_LOCATION_PANEL_2_LOCKED", 2, true, {512, 512, 1024, 1024}, true},
    {"GEN_LOCATION_PANEL_3_LOCKED", 3, true, {512, 512, 1024, 1024}, true},
    {"GEN_LOCATION_PANEL_4_LOCKED", 4, true, {512, 512, 1024, 1024}, true},
};

// Indexed by panel number minus one, so panel 3 is entry 2.
constexpr int kPanelButtons[MenuScript_A::kPanels] = {
    MenuScript_A::BUTTON_LOCATION_PANEL_1, MenuScript_A::BUTTON_LOCATION_PANEL_2,
    MenuScript_A::BUTTON_LOCATION_PANEL_3, MenuScript_A::BUTTON_LOCATION_PANEL_4,
    MenuScript_A::BUTTON_LOCATION_PANEL_5};

}  // namespace

// The two atlas materials must be set before this runs, since each renderer is handed its material
// here.
void MenuScript_A::CreateGeneratedSprites() {
    // A menu node that is not in a scene yet has its quads made in the engine's current scene.
    Scene& scene = node->GetScene() ? *node->GetScene() : GetEngine().CurrentScene();
    constexpr float kAtlas = static_cast<float>(kPanelAtlasSize);
    for (const PanelRow& row : kPanelRows) {
        SceneNode* quad = scene.CreateNode(row.name);
        const float z = row.lock ? L::kPanelZ - L::kLockDepth : L::kPanelZ;
        quad->localPosition = {PanelX(row.panel), 0, z};
        quad->AddRenderer(AtlasQuadMesh(L::kPanelWidth, L::kPanelHeight, row.rect, kAtlas, kAtlas),
                          row.secondAtlas ? locationPanel2AtlasMaterial : locationPanel1AtlasMaterial);
        if (row.lock) {
            // Locks exist for panels 2 to 4 only, so panel 2 has slot 0. A lock row for panel 1
            // would index before the array.
            GUI_locationPanelLocked[row.panel - 2] = quad;
        } else {
            // The hit shape of the tap's ray test.
            quad->AddCollider(Collider::Box({0, 0, 0}, {L::kPanelWidth, L::kPanelHeight, 0.1f}));
            GUI_locationPanels[row.panel - 1] = quad;
        }
    }
}

// Puts the camera on a panel in one step, with no slide. The camera's z is kept; the selected dot
// is not moved, which is left to SetLocationDotPosition.
void MenuScript_A::JumpToLocation(int locationNumber) {
    if (!locationMenuCamera || locationNumber < 1 || locationNumber > kPanels) return;
    const Vec3 at = locationMenuCamera->Position();
    locationMenuCamera->SetPosition({PanelX(locationNumber), 0, at.z});
    currentLocationNumber = locationNumber;
}

void MenuScript_A::SetLocationDotPosition(int locationNumber) {
    if (locationNumber < 1 || locationNumber > kPanels) return;
    SceneNode* dot = locationMenuDots[locationNumber - 1];
    if (!dot || !locationMenuSelectedDot) return;
    const Vec3 to = dot->Position();
    // Only x and y come from the dot; the marker keeps its own z and so its depth against the
    // dots.
    locationMenuSelectedDot->SetPosition({to.x, to.y, locationMenuSelectedDot->Position().z});
}

// A location is locked while none of its levels is unlocked. A number outside the locations
// reports false, so callers that need a valid number must check the range themselves, as
// PressLocationPanel does.
bool MenuScript_A::IsLocationLocked(int locationNumber) const {
    if (locationNumber < 1 || locationNumber > GlobalSettings::numberOfLocations) return false;
    return Globals(GetEngine()).numberOfLevelsUnlocked[locationNumber - 1] == 0;
}

// Only ever hides locks: one hidden here is not brought back by a later call.
void MenuScript_A::LockUnlockLocationPanels() {
    for (int n = 2; n <= 4; ++n)
        if (!IsLocationLocked(n)) HideGUIButton(GUI_locationPanelLocked[n - 2]);
}

// The first label shows levels completed, not unlocked, despite its field's name: 7 completed
// reads "7/15". A label that is not there is skipped.
void MenuScript_A::PopulateLocationPanelTexts() {
    GlobalSettings& gs = Globals(GetEngine());
    for (int n = 1; n <= 4; ++n) {
        if (TextLabel* levels = LabelOf(locationMenuPanelLevelsUnlocked[n - 1]))
            levels->text = std::to_string(gs.numberOfLevelsCompleted[n - 1]) + "/15";
        if (TextLabel* percent = LabelOf(locationMenuPanelAchievements[n - 1]))
            percent->text = std::to_string(gs.GetTotalAchievementsPercentageForLocation(n)) + "%";
    }
    if (TextLabel* races = LabelOf(locationMenuPanelRacesUnlocked5))
        races->text = std::to_string(gs.numberOfRacesCompleted) + "/30";
}

// Sets up a slide that UpdateSlidingToLocation then carries out. currentLocationNumber changes at
// once, before the camera arrives, so a second key press during the slide counts on from the panel
// being slid to. The dot follows only on arrival.
void MenuScript_A::SlideToLocation(int locationNumber) {
    if (!locationMenuCamera || locationNumber < 1 || locationNumber > kPanels) return;
    locationCameraStartPos = locationMenuCamera->Position();
    locationCameraEndPos = {PanelX(locationNumber), 0, locationCameraStartPos.z};
    slidingToLocationNumber = locationNumber;
    currentLocationNumber = locationNumber;
    slidingToLocation = true;
}

void MenuScript_A::UpdateSlidingToLocation() {
    if (!locationMenuCamera) return;
    Vec3 at = locationMenuCamera->Position();
    const float target = locationCameraEndPos.x;
    if (target < at.x) slidingLeft = true;
    if (target > at.x) slidingLeft = false;
    at.x += (slidingLeft ? -slideSpeed : slideSpeed) * FrameSeconds();
    // Passing the target counts as arriving, and the camera is then set exactly on it, so a long
    // frame cannot overshoot. If the camera starts on the target, slidingLeft keeps its old value,
    // and a step either way still arrives.
    const bool arrived = slidingLeft ? at.x <= target : at.x >= target;
    if (arrived) at.x = target;
    locationMenuCamera->SetPosition(at);
    if (!arrived) return;
    slidingToLocation = false;
    SetLocationDotPosition(slidingToLocationNumber);
}

// A drag starts at the first movement and belongs to that finger until it lifts; other fingers
// cannot move the camera meanwhile. A finger that lifts without owning the drag is treated as a
// tap on whatever panel is under it.
void MenuScript_A::DragCarousel() {
    for (const Touch& t : GetEngine().input.Touches()) {
        switch (t.phase) {
            case TouchPhase::Began:
            case TouchPhase::Stationary: break;
            case TouchPhase::Moved:
                if (!dragging) {
                    OnDragStart(t.position);
                    draggingFingerID = t.fingerId;
                }
                if (t.fingerId == draggingFingerID) UpdateLocationDrag(t.position);
                break;
            case TouchPhase::Ended:
            case TouchPhase::Canceled:
                if (dragging && t.fingerId == draggingFingerID) {
                    OnDragEnd(t.position);
                    draggingFingerID = -1;
                } else {
                    CheckLocationPanelHit(t.position);
                }
                break;
        }
    }
}

void MenuScript_A::OnDragStart(Vec2 touchPosition) {
    dragging = true;
    slidingToLocation = false;  // the finger takes the camera over
    dragScreenStartPos = touchPosition.x;
    if (locationMenuCamera) cameraDragStartPos = locationMenuCamera->Position();
}

void MenuScript_A::UpdateLocationDrag(Vec2 touchPosition) {
    if (!locationMenuCamera) return;
    // On wide screens two pixels of finger travel move the camera one unit.
    const float divisionFactor = Globals(GetEngine()).IsRetinaAspect() ? 2.0f : 1.0f;
    Vec3 at = locationMenuCamera->Position();
    // Measured from where the drag began, not from the last frame, so errors do not add up. The
    // sign is reversed so the panels follow the finger: 100 pixels to the left moves the camera 50
    // units right when the factor is 2.
    at.x = cameraDragStartPos.x + (dragScreenStartPos - touchPosition.x) / divisionFactor;
    // The camera may go past the end panels by overDragLimit; the slide begun in OnDragEnd brings
    // it back.
    at.x = std::clamp(at.x, PanelX(1) - overDragLimit, PanelX(kPanels) + overDragLimit);
    locationMenuCamera->SetPosition(at);
}

void MenuScript_A::OnDragEnd(Vec2 touchPosition) {
    dragging = false;
    if (!locationMenuCamera) return;
    const float x = locationMenuCamera->Position().x;
    leftDragMomentum = x < cameraDragStartPos.x;
    // A finger that barely moved still counts as a tap. If it presses a panel, no slide is started
    // here.
    if (std::fabs(x - cameraDragStartPos.x) < tapTolerance && CheckLocationPanelHit(touchPosition)) return;
    int panel = kPanels;
    if (x <= PanelX(1)) {
        panel = 1;
    } else {
        // Finds the gap between two panels that the camera is in and goes on in the direction of
        // the drag. Pulled right from panel 2 and let go before panel 3, it has n = 2 and slides
        // to 3; pulled left from panel 3 into the same gap, it slides to 2. Past the last panel no
        // gap matches and kPanels stands.
        for (int n = 1; n < kPanels; ++n)
            if (x < PanelX(n + 1)) {
                panel = leftDragMomentum ? n : n + 1;
                break;
            }
    }
    SlideToLocation(panel);
}

// Locked panels are passed over, so a tap on one gives false, with no tint or sound.
bool MenuScript_A::CheckLocationPanelHit(Vec2 touchPosition) {
    Camera* camera = CameraOf(locationMenuCamera);
    for (int n = 1; n <= kPanels; ++n) {
        if (IsLocationLocked(n)) continue;
        if (!CheckButtonHit(GetEngine(), camera, GUI_locationPanels[n - 1], touchPosition)) continue;
        return PressLocationPanel(n);
    }
    return false;
}

// Taps and keys both press a panel through here, so the lock is checked for either. True means the
// press has begun; the location opens later, from RunButton.
bool MenuScript_A::PressLocationPanel(int n) {
    if (n < 1 || n > kPanels || IsLocationLocked(n)) return false;
    OnButtonPressed(kPanelButtons[n - 1]);
    PlayMenuSound(GetEngine(), soundButtonPress);
    return true;
}

}  // namespace tl
