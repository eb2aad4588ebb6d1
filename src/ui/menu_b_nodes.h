// The level and race menu's nodes, as its scene builder makes them and
// hands them to MenuScript_B (which takes them as its own fields).
#pragma once

#include <array>
#include <memory>

namespace tl {

// Forward declarations are enough, since the struct holds only pointers to these types.
class SceneNode;
struct Material;

// The node pointers are plain and start null until the builder fills them. MenuScript_B's wiring
// checks only the two cameras, so code using another node must allow for null.
struct MenuBNodes {
    SceneNode* levelSelectMenuCamera = nullptr;
    SceneNode* raceMenuCamera = nullptr;
    SceneNode* levelSelectBackground = nullptr;
    SceneNode* levelSelectTitle = nullptr;
    SceneNode* raceBackground = nullptr;
    // Held by shared pointer, so the menu keeps a share in these materials, unlike the nodes.
    std::array<std::shared_ptr<Material>, 4> levelSelectLocationMaterials;
    // The level templates are shifted aside after the grid is made, while the race templates are
    // hidden at set-up.
    SceneNode* levelSelectButton_MASTER = nullptr;
    SceneNode* levelSelectButtonLocked_MASTER = nullptr;
    SceneNode* levelSelectButtonNumber_MASTER = nullptr;
    SceneNode* raceButton_MASTER = nullptr;
    SceneNode* raceButtonLocked_MASTER = nullptr;
    SceneNode* raceButtonNumber_MASTER = nullptr;
    SceneNode* achievementScoreMaster = nullptr;
    SceneNode* achievementLivesMaster = nullptr;
    SceneNode* achievementTokenMaster = nullptr;
    SceneNode* achievementFlagMasters[3] = {};
    SceneNode* levelSelectBackButton = nullptr;
    SceneNode* raceBackButton = nullptr;
    SceneNode* racePagePrevButton = nullptr;
    SceneNode* racePageNextButton = nullptr;
    SceneNode* racePageDotPage1 = nullptr;
    SceneNode* racePageDotPage2 = nullptr;
    SceneNode* racePageDotPageSelected = nullptr;
    SceneNode* levelSelectButtonHighlighted = nullptr;
    // Put out of sight by its depth, whereas raceHourglass is hidden as a button.
    SceneNode* levelSelectHourglass = nullptr;
    SceneNode* raceHourglass = nullptr;
    SceneNode* loadingPanelParent = nullptr;
    SceneNode* loadingPanel3DText = nullptr;
    SceneNode* soundMenuMusicB = nullptr;
};

}  // namespace tl
