/*
 * Builds the in-game popups as one tree of scene nodes, with the pieces for levels, races and
 * pausing all made at once. Small helpers make quads and labels, larger ones group them into
 * panels, flags, buttons and the controls table, and the last function hangs them all on a single
 * frame. Several pieces share a place and many texts start empty, so showing, hiding and filling
 * them is left to whoever uses the tree. Nodes are told apart by name, so a renamed node must be
 * renamed there too. Smaller z is nearer the viewer throughout.
 */
#include "scenes/ingame_popups.h"

#include <memory>
#include <string>

#include "platform/scene.h"
#include "art/quad_mesh.h"

namespace tl {

namespace {

using L = PopupLayout;

// The atlas is square, so this one size serves as both its width and its height.
constexpr float kAtlas = static_cast<float>(kGuiAtlasSize);
const Color kBackdropColor{0.04f, 0.05f, 0.1f, 0.78f};
const Color kLevelPanelColor{0.18f, 0.3f, 0.5f, 0.95f};
const Color kRacePanelColor{0.42f, 0.18f, 0.32f, 0.95f};
const Color kCaptionColor{1, 0.86f, 0.45f, 1};
// An empty place shows the same icon as the earned flag, made faint by the low alpha.
const Color kEmptyFlagColor{1, 1, 1, 0.22f};
const Color kButtonTextColor{0.12f, 0.12f, 0.18f, 1};
const Color kTableColor{0.1f, 0.14f, 0.26f, 0.97f};

// Makes a new material on each call, so a later colour change to one piece does not spread to
// others.
std::shared_ptr<Material> PlainMaterial(const std::string& name, Color color) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->color = color;
    return m;
}

// The position is relative to the parent. With a rect, the quad shows that part of the atlas;
// without one, it is a plain quad in the material's colour.
SceneNode* Quad(SceneNode* parent, const std::string& name, Vec3 at, float w, float h,
                std::shared_ptr<Material> material, const AtlasCoords* rect = nullptr) {
    SceneNode* n = parent->CreateChild(name);
    n->localPosition = at;
    n->AddRenderer(rect ? AtlasQuadMesh(w, h, *rect, kAtlas, kAtlas) : QuadMesh(w, h), std::move(material));
    return n;
}

// The text is centred on its node. A caller that wants it otherwise changes the anchor and
// alignment through the returned node, as the table rows and the loading icon do.
SceneNode* Label(SceneNode* parent, const std::string& name, Vec3 at, float size, const std::string& text,
                 Color color = Color::White()) {
    SceneNode* n = parent->CreateChild(name);
    n->localPosition = at;
    TextLabel& label = n->AddTextLabel(text);
    label.characterSize = size;
    label.anchor = TextAnchor::MiddleCenter;
    label.alignment = TextAlignment::Center;
    label.color = color;
    return n;
}

// A text and its shadow, the shadow a little down-right and behind.
void ShadowedLabel(SceneNode* frame, const std::string& name, Vec3 at, float size) {
    // The shadow is a separate label, so whoever sets the text must set it on both nodes, the
    // second being found by the added "Shadow". Both start empty.
    Label(frame, name + "Shadow", at + Vec3{0.22f, -0.22f, 0.05f}, size, "");
    Label(frame, name, at, size, "");
}

// Every button has its own material, so a touch tints only that one.
void Button(SceneNode* frame, const std::string& name, Vec3 at, const std::string& text) {
    SceneNode* b = Quad(frame, name, at, L::kButtonWidth, L::kButtonHeight, PlainMaterial(name, Color::White()));
    // The collider has the size of the quad, so the touch area is what the player sees.
    b->AddCollider(Collider::Box({0, 0, 0}, {L::kButtonWidth, L::kButtonHeight, 0.1f}));
    // A child of the button, so it moves and hides with it, and slightly nearer so that the quad
    // does not cover it.
    Label(b, "Text", {0, 0, -0.05f}, 2.1f, text, kButtonTextColor);
}

void BuildScorePanel(SceneNode* frame, const std::string& name, Color color, const char* scoreCaption,
                     const char* bestCaption) {
    // Only the captions belong to the panel. The numbers are made once in the frame at z 0.2, in
    // front of this panel's 0.5, and serve both the level and the race panel.
    SceneNode* p = Quad(frame, name, {-L::kPanelX, L::kPanelY, 0.5f}, L::kPanelWidth, L::kPanelHeight,
                        PlainMaterial(name, color));
    Label(p, "ScoreCaption", {0, 4.6f, -0.1f}, 1.8f, scoreCaption, kCaptionColor);
    Label(p, "BestCaption", {0, -0.9f, -0.1f}, 1.8f, bestCaption, kCaptionColor);
}

// The right-hand panel with three empty flag places and their captions.
SceneNode* BuildFlagPanel(SceneNode* frame, const std::string& name, Color color,
                          const std::shared_ptr<Material>& emptyFlag, const AtlasCoords (&icons)[3],
                          const char* const (&captions)[3]) {
    SceneNode* p = Quad(frame, name, {L::kPanelX, L::kPanelY, 0.5f}, L::kPanelWidth, L::kPanelHeight,
                        PlainMaterial(name, color));
    for (int i = 0; i < 3; ++i) {
        // Gives minus one spacing, 0 and plus one spacing, so the three places are centred on the
        // panel.
        const float x = L::kFlagSpacing * static_cast<float>(i - 1);
        Quad(p, "EmptyFlag" + std::to_string(i + 1), {x, 1, -0.1f}, L::kFlagSize, L::kFlagSize, emptyFlag,
             &icons[i]);
        Label(p, "FlagCaption" + std::to_string(i + 1), {x, -3.8f, -0.1f}, 1.3f, captions[i], kCaptionColor);
    }
    return p;
}

// Icons, captions and flag nodes are matched by index alone, so the arrays of a panel must keep
// the same order. A swap in one of them would put an earned flag on the wrong place.
void BuildFlags(SceneNode* frame, const std::shared_ptr<Material>& atlas, const std::shared_ptr<Material>& empty) {
    const AtlasCoords star = ToAtlasCoords(GuiScoreStarCoords(9));
    const AtlasCoords skull = ToAtlasCoords(guiSkullCoords);
    const AtlasCoords token = ToAtlasCoords(guiTokenCoords);
    // Level flags: no slams (the lives icon), all tokens, high score.
    const AtlasCoords levelIcons[3] = {skull, token, star};
    const char* const levelCaptions[3] = {"NO\nSLAMS", "ALL\nTOKENS", "HIGH\nSCORE"};
    BuildFlagPanel(frame, "popupLevelCompleteBackPanelRHS", kLevelPanelColor, empty, levelIcons, levelCaptions);
    const char* const levelFlags[3] = {"popupLevelCompleteNoSlamsAchievement", "popupLevelCompleteAllTokensAchievement",
                                       "popupLevelCompleteHighScoreAchievement"};
    const AtlasCoords raceIcons[3] = {star, star, star};
    const char* const raceCaptions[3] = {"FLAG 1", "FLAG 2", "FLAG 3"};
    BuildFlagPanel(frame, "popupRaceBackPanelRHS", kRacePanelColor, empty, raceIcons, raceCaptions);
    const char* const raceFlags[3] = {"popupRaceFlag1", "popupRaceFlag2", "popupRaceFlag3"};
    for (int i = 0; i < 3; ++i) {
        // The same spot as the empty place, but in frame coordinates: the panel's centre plus the
        // spacing, and 1 up. At z 0.2 the earned flag covers the empty one, which lies at 0.5 -
        // 0.1 = 0.4.
        const Vec3 at{L::kPanelX + L::kFlagSpacing * static_cast<float>(i - 1), L::kPanelY + 1, 0.2f};
        Quad(frame, levelFlags[i], at, L::kFlagSize, L::kFlagSize, atlas, &levelIcons[i]);
        Quad(frame, raceFlags[i], at, L::kFlagSize, L::kFlagSize, atlas, &raceIcons[i]);
    }
}

void BuildButtons(SceneNode* frame) {
    // Resume, Continue and Try Again stand on one spot, and Replay shares the middle slot with
    // both sound buttons, so only one of each group can be shown at a time.
    const Vec3 scenePlace{0, L::kScenePlaceY, 0.3f};
    Button(frame, "popupButtonMainMenu", {L::kSlot1X, L::kSlotY, 0.3f}, "MAIN MENU");
    Button(frame, "popupButtonReplay", {L::kSlot2X, L::kSlotY, 0.3f}, "REPLAY");
    Button(frame, "popupButtonNext", {L::kSlot3X, L::kSlotY, 0.3f}, "NEXT");
    Button(frame, "popupButtonResume", scenePlace, "RESUME");
    Button(frame, "popupButtonContinue", scenePlace, "CONTINUE");
    Button(frame, "popupButtonTryAgain", scenePlace, "TRY AGAIN");
    Button(frame, "popupButtonSoundOn", {L::kSlot2X, L::kSlotY, 0.3f}, "SOUND: ON");
    Button(frame, "popupButtonSoundOff", {L::kSlot2X, L::kSlotY, 0.3f}, "SOUND: OFF");
    Button(frame, "popupButtonHowToPlay", {L::kSlot1X, L::kScenePlaceY, 0.3f}, "HOW TO PLAY");
}

// The controls table over both panels, its rows filled when it is shown.
void BuildHowToPlay(SceneNode* frame) {
    // At z 0.15 the table lies in front of the panels at 0.5 and of the earned flags and numbers
    // at 0.2, so it covers them when shown.
    SceneNode* table = Quad(frame, "popupHowToPlay", {0, L::kPanelY, 0.15f}, L::kTableWidth, L::kTableHeight,
                            PlainMaterial("popupHowToPlay", kTableColor));
    for (int i = 0; i < L::kTableRows; ++i) {
        // The first row is 1.2 below the top edge. With a height of 20 and a step of 2, the rows
        // are at 8.8, 6.8, 4.8 and so on.
        const float y = L::kTableHeight / 2 - 1.2f - L::kTableRowStep * static_cast<float>(i);
        SceneNode* row = Label(table, "Row" + std::to_string(i + 1), {-L::kTableWidth / 2 + 1.5f, y, -0.1f}, 1.2f, "");
        // Label centres its text. Left anchoring makes the rows start on one line, 1.5 in from the
        // table's edge, whatever their length.
        row->text->anchor = TextAnchor::MiddleLeft;
        row->text->alignment = TextAlignment::Left;
    }
}

}  // namespace

// The nodes "EndgameMenu" and "Main Camera" must be in the scene already, since what Find returns
// is used at once.
void BuildInGamePopups(Scene& scene) {
    // The controller takes the atlas material from this node's renderer and
    // gives the atlas materials their texture at set-up, once the back end
    // can decode images.
    auto atlas = std::make_shared<Material>();
    atlas->name = kGuiAtlasMaterialName;
    SceneNode* holder = scene.CreateNode(kGuiAtlasMaterialName);
    // An empty mesh with its renderer switched off: the node draws nothing and only carries the
    // material.
    holder->AddRenderer(std::make_shared<Mesh>(), atlas).enabled = false;
    // A copy, so the faint colour does not touch the earned flags. The two are separate from here
    // on, so a texture set on one later does not reach the other.
    auto empty = std::make_shared<Material>(*atlas);
    empty->color = kEmptyFlagColor;

    SceneNode* frame = scene.Find("EndgameMenu")->CreateChild("PopupFrame");
    frame->localPosition = {L::kFrameX, L::kFrameY, L::kFrameDepth};
    // At z 1 it lies behind every other piece of the frame.
    Quad(frame, "PopupBackdrop", {0, 0, 1}, 60, 38, PlainMaterial("PopupBackdrop", kBackdropColor));
    ShadowedLabel(frame, "popupTitle", {0, 14.5f, 0}, 3.6f);
    BuildScorePanel(frame, "popupLevelCompleteBackPanelLHS", kLevelPanelColor, "SCORE", "BEST");
    BuildScorePanel(frame, "popupRaceBackPanelLHS", kRacePanelColor, "TIME", "BEST TIME");
    ShadowedLabel(frame, "popupTextScore", {-L::kPanelX, L::kPanelY + 2.2f, 0.2f}, 3.2f);
    ShadowedLabel(frame, "popupTextHighScore", {-L::kPanelX, L::kPanelY - 3.3f, 0.2f}, 3.2f);
    BuildFlags(frame, atlas, empty);
    BuildButtons(frame);
    BuildHowToPlay(frame);

    // The loading icon rides on the camera, so it shows while the HUD is away.
    SceneNode* loading = Label(scene.Find("Main Camera"), "loadingIcon", {0, 0, 50}, 2.2f, "LOADING...");
    // The text now runs left and down from the node, so its top right corner stays put if the
    // wording changes.
    loading->text->anchor = TextAnchor::UpperRight;
    loading->text->alignment = TextAlignment::Right;
}

}  // namespace tl
