// The in-game GUI's icons and touch buttons: quads cut from the 512 x 512
// GUI atlas, pinned to screen corners and hung under the HUD parent, which
// rides with the camera. Parts are shown and hidden by a depth offset so
// they keep their screen place.
#include <algorithm>

#include "hud/gui_parts.h"
#include "platform/engine.h"
#include "rider/skater_control.h"
#include "settings/game_session.h"

namespace tl {

namespace {

constexpr float kAtlasSize = static_cast<float>(kGuiAtlasSize);
constexpr float kColliderDepth = 0.1f;  // world units; touch rays run along z

constexpr int kAtCentre = -1;  // not corner-placed: at the HUD's centre

// The narrowest views (world units of the main camera) the HUD and the
// popup fit at full size: the two touch buttons and the top row, and the
// popup's three button slots. A narrower window (portrait) shrinks them.
constexpr float kHudFullWidth = 44;
constexpr float kPopupFullWidth = 52;

using SC = SkaterControl;

// Where a sprite's node is kept: the controller's own field, or the controls'.
using SpriteSlot = SceneNode*& (*)(SC&);
template <SceneNode* SC::*F>
SceneNode*& Own(SC& sc) {
    return sc.*F;
}
template <SceneNode* TouchControls::*F>
SceneNode*& Control(SC& sc) {
    return sc.controls.*F;
}
template <SceneNode* HudView::*F>
SceneNode*& Hud(SC& sc) {
    return sc.hud.*F;
}

struct SpriteRow {
    const char* name;
    SpriteSlot slot;
    float width, height;  // world units
    float z;              // depth relative to the HUD parent
    AtlasCoords (*coords)(const SC&);
    int corner;
    float padX, padY;     // inset, world units of the main camera
    bool collider;
};

AtlasCoords PauseCoords(const SC& sc) {
    // Hell Hole's dark scenery takes the light icon.
    return sc.Globals().levelSelectCurrentLocationNumber == 4 ? sc.guiPauseCoordsLight : sc.guiPauseCoordsDark;
}

template <int K>
AtlasCoords StarCoords(const SC&) {
    return ToAtlasCoords(GuiScoreStarCoords(K));
}

// Creation order matters only for the knob, built after its ring.
const SpriteRow kSprites[] = {
    {"GEN_BAILED", Hud<&HudView::GUI_bailedTransform>, 14, 5.5f, -1, [](const SC& s) { return s.guiBailedCoords; },
     kAtCentre, 0, 0, true},
    {"GEN_PAUSE", Control<&TouchControls::GUI_pauseTransform>, 7, 7, -1, PauseCoords, CORNER_TOP_LEFT, 5, 4, true},
    {"GEN_SKULL", Hud<&HudView::GUI_skullTransform>, 2.5f, 2.5f, -1, [](const SC& s) { return s.guiSkullCoords; },
     CORNER_TOP_LEFT, 9, 2.4f, false},
    {"GEN_TOKEN", Hud<&HudView::GUI_tokenTransform>, 2.5f, 2.5f, -1, [](const SC& s) { return s.guiTokenCoords; },
     CORNER_TOP_RIGHT, 3, 5.2f, false},
    {"GEN_PUSH_UP", Control<&TouchControls::GUI_buttonPushUpTransform>, 11.2f, 6.8f, -1,
     [](const SC& s) { return s.guiButtonPushUpCoords; }, CORNER_BOTTOM_LEFT, 8, 5, false},
    {"GEN_PUSH_DOWN", Control<&TouchControls::GUI_buttonPushDownTransform>, 11.2f, 6.8f, -1,
     [](const SC& s) { return s.guiButtonPushDownCoords; }, CORNER_BOTTOM_LEFT, 8, 5, false},
    {"GEN_TRICK_UP", Control<&TouchControls::GUI_buttonTrickUpTransform>, 11.2f, 6.8f, -1,
     [](const SC& s) { return s.guiButtonTrickUpCoords; }, CORNER_BOTTOM_RIGHT, 8, 5, false},
    {"GEN_TRICK_DOWN", Control<&TouchControls::GUI_buttonTrickDownTransform>, 11.2f, 6.8f, -1,
     [](const SC& s) { return s.guiButtonTrickDownCoords; }, CORNER_BOTTOM_RIGHT, 8, 5, false},
    {"GEN_JOY_RING", Control<&TouchControls::GUI_joystickRingTransform>, 12, 9.6f, -1,
     [](const SC& s) { return s.guiJoystickRingCoords; }, CORNER_BOTTOM_RIGHT, 8, 7, false},
    {"GEN_JOY_KNOB", Control<&TouchControls::GUI_joystickKnobTransform>, 7.6f, 6, -1.1f,
     [](const SC& s) { return s.guiJoystickKnobCoords; }, CORNER_BOTTOM_RIGHT, 8, 7.4f, false},
    {"GEN_STAR_1", Hud<&HudView::GUI_star1>, 2.5f, 2.5f, -1, StarCoords<1>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_2", Hud<&HudView::GUI_star2>, 2.5f, 2.5f, -1, StarCoords<2>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_3", Hud<&HudView::GUI_star3>, 2.5f, 2.5f, -1, StarCoords<3>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_4", Hud<&HudView::GUI_star4>, 2.5f, 2.5f, -1, StarCoords<4>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_5", Hud<&HudView::GUI_star5>, 2.5f, 2.5f, -1, StarCoords<5>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_6", Hud<&HudView::GUI_star6>, 2.5f, 2.5f, -1, StarCoords<6>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_7", Hud<&HudView::GUI_star7>, 2.5f, 2.5f, -1, StarCoords<7>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_8", Hud<&HudView::GUI_star8>, 2.5f, 2.5f, -1, StarCoords<8>, CORNER_TOP_RIGHT, 3, 2, false},
    {"GEN_STAR_9", Hud<&HudView::GUI_star9>, 2.5f, 2.5f, -1, StarCoords<9>, CORNER_TOP_RIGHT, 3, 2, false},
};

const SpriteRow kHourglass = {"GEN_HOURGLASS", Hud<&HudView::GUI_hourglassTransform>, 2.3f, 2.5f, -1,
                              [](const SC& s) { return s.guiRaceHourglass; }, CORNER_TOP_RIGHT, 2, 2, false};

}  // namespace

void SkaterControl::ShowGUIPart(SceneNode* node) { tl::ShowGUIPart(node); }
void SkaterControl::HideGUIPart(SceneNode* node) { tl::HideGUIPart(node); }
bool SkaterControl::IsGUIPartShown(const SceneNode* node) { return tl::IsGUIPartShown(node); }

void SkaterControl::SetTransformRelativeToCorner(int theCorner, float xPaddingScreenPixels,
                                                 float yPaddingScreenPixels, SceneNode* theTransform,
                                                 Camera* theCamera) {
    Globals().SetTransformRelativeToCorner(theCorner, xPaddingScreenPixels, yPaddingScreenPixels,
                                                 theTransform, theCamera);
}

SceneNode* SkaterControl::CreateQuadMesh(const std::string& labelText, float pos_x, float pos_y, float pos_z,
                                         float quadWidth, float quadHeight, std::shared_ptr<Material> objMaterial,
                                         const AtlasCoords& atlasCoords, float textureWidth, float textureHeight) {
    SceneNode* quad = node->GetScene()->CreateNode(labelText);
    if (objMaterial) {
        if (objMaterial->mainTexture) {
            objMaterial->mainTexture->filterMode = FilterMode::Bilinear;
            objMaterial->mainTexture->anisoLevel = 0;
        }
        objMaterial->shader = fastShader;
    }
    quad->AddRenderer(AtlasQuadMesh(quadWidth, quadHeight, atlasCoords, textureWidth, textureHeight),
                      std::move(objMaterial));
    quad->SetPosition({pos_x, pos_y, pos_z});
    return quad;
}

// The quads are built on the HUD parent's current place, so the parent is
// first put on the camera: their local offsets are then screen offsets.
void SkaterControl::CreateGeneratedSprites() {
    PlaceHudOnCamera();
    const Vec3 parent = inGameGuiParent->Position();
    inGameGuiParent->localScale = {1, 1, 1};
    auto build = [&](const SpriteRow& row) {
        SceneNode* quad = CreateQuadMesh(row.name, parent.x, parent.y, parent.z + row.z, row.width, row.height,
                                         inGameGuiAtlasMaterial, row.coords(*this), kAtlasSize, kAtlasSize);
        quad->SetParent(inGameGuiParent, true);
        if (row.collider) quad->AddCollider(Collider::Box({0, 0, 0}, {row.width, row.height, kColliderDepth}));
        row.slot(*this) = quad;
    };
    for (const SpriteRow& row : kSprites) build(row);
    if (Globals().raceMode) build(kHourglass);
    HideGUIPart(hud.GUI_bailedTransform);
    LayOutGuiForScreen();
    // The buttons start released.
    ShowGUIPart(controls.GUI_buttonPushUpTransform);
    ShowGUIPart(controls.GUI_buttonTrickUpTransform);
    HideGUIPart(controls.GUI_buttonPushDownTransform);
    HideGUIPart(controls.GUI_buttonTrickDownTransform);
}

// The HUD parent is scaled in x and y only: the depth offsets that hide
// parts must stay exact. Insets shrink with the parts they hold off the edge.
void SkaterControl::LayOutGuiForScreen() {
    const Camera* cam = mainCameraActualCamera;
    if (!cam || !inGameGuiParent) return;
    guiLaidOutFor = cam->screen;
    FitRideCameraToScreen();
    // Sized against the unzoomed view, so the HUD keeps its size on screen.
    const float viewWidth = 2 * cam->orthographicSize / viewZoom * cam->Aspect();
    const float hudScale = viewZoom * std::min(1.0f, viewWidth / kHudFullWidth);
    const Vec3 parked = inGameGuiParent->Position();
    PlaceHudOnCamera();
    inGameGuiParent->localScale = {hudScale, hudScale, 1};
    auto place = [&](const SpriteRow& row) {
        SceneNode* quad = row.slot(*this);
        if (!quad) return;
        if (row.corner == kAtCentre) {
            quad->localPosition = {0, 0, quad->localPosition.z};
            return;
        }
        SetTransformRelativeToCorner(row.corner, row.padX * hudScale, row.padY * hudScale, quad,
                                     mainCameraActualCamera);
    };
    for (const SpriteRow& row : kSprites) place(row);
    place(kHourglass);
    if (SceneNode* knob = controls.GUI_joystickKnobTransform) controls.joystickKnobCenter = knob->localPosition;
    SetTransformRelativeToCorner(CORNER_TOP_RIGHT, 4, 6, loadingIcon, mainCameraActualCamera);
    PlaceHudLabelsAtCorners();
    if (hud.GUI_tricks3DText && hud.tricksTextMesh) hud.tricksTextStartPosition = hud.GUI_tricks3DText->localPosition;
    inGameGuiParent->SetPosition(parked);
    if (SceneNode* frame = endgameMenuParent ? endgameMenuParent->Find("PopupFrame") : nullptr) {
        const float popupScale = std::min(1.0f, viewWidth / kPopupFullWidth);
        frame->localScale = {popupScale, popupScale, 1};
    }
}

}  // namespace tl
