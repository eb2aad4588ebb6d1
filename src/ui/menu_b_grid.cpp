// The level grid with its locks, numbers, flags and highlight, and the
// race pages with their flags. Copies are made from the templates on first
// need and kept for page changes.
#include <string>

#include "platform/engine.h"
#include "settings/game_session.h"
#include "art/menu_layout.h"
#include "ui/menu_script_b.h"

namespace tl {

namespace {

using L = MenuLayout;

const Color kRaceNumberColor{0.2f, 0.22f, 0.2f, 1};

struct LocationLook {
    Color background;
};
// Indexed by panel number minus 1, with the race panel last, so the table needs an entry for each
// number up to racePanelNumber.
constexpr LocationLook kLooks[5] = {
    {{0.7f, 0.9f, 0.7f, 1}}, {{0.7f, 0.9f, 1, 1}}, {{1, 0.6f, 0.3f, 1}}, {{1, 0.4f, 0.3f, 1}}, {{0.6f, 0.45f, 0.8f, 1}},
};

// Race flag k's offset from the race button template, before the cell offset.
constexpr Vec3 kRaceFlagOffsets[3] = {{-21, -19, 0}, {-0.76f, -27, 0}, {19.5f, -19, 0}};

}  // namespace

// Cells run along a row before starting the next. Cell kColumns - 1 ends the first row, and cell
// kColumns gives column 0 of row 1, an offset of {0, kGridRow}.
Vec3 MenuScript_B::CellOffset(int k) {
    return {L::kGridColumn * static_cast<float>(k % kColumns), L::kGridRow * static_cast<float>(k / kColumns), 0};
}

// A root copy of original at positionFrom's place (original's own by
// default) plus offset, with the original's z and rotation.
SceneNode* MenuScript_B::Copy(SceneNode* original, Vec3 offset, const SceneNode* positionFrom) {
    if (!original) return nullptr;
    // The locked template is placed by the open button's x and y, so both kinds line up in the
    // grid wherever the locked template itself stands.
    const Vec3 from = (positionFrom ? positionFrom : original)->Position();
    const Vec3 at{from.x + offset.x, from.y + offset.y, original->Position().z};
    return GetEngine().CurrentScene().Instantiate(*original, at, original->Rotation());
}

// Each cell gets either an open button with its number or a locked one, and the other slots stay
// null, which is how ButtonNode and the key focus know a locked level. With 3 unlocked, cells 0 to
// 2 read 1 to 3 and the rest are locked. The lists must be sized already and the templates still
// in place, because the copies take their positions.
void MenuScript_B::CreateLevelSelectButtons(int locationNum) {
    if (locationNum < 1 || locationNum > GlobalSettings::numberOfLocations) return;
    const int unlocked = Globals(GetEngine()).numberOfLevelsUnlocked[locationNum - 1];
    for (int k = 0; k < kCells; ++k) {
        if (k < unlocked) {
            levelSelectButtons[k] = Copy(levelSelectButton_MASTER, CellOffset(k));
            levelSelectNumbers[k] = Copy(levelSelectButtonNumber_MASTER, CellOffset(k));
            if (TextLabel* label = LabelOf(levelSelectNumbers[k])) label->text = std::to_string(k + 1);
        } else {
            levelSelectButtonsLocked[k] = Copy(levelSelectButtonLocked_MASTER, CellOffset(k), levelSelectButton_MASTER);
        }
    }
}

// These lists grow by one entry per earned flag and are not indexed by cell. Nothing here empties
// them, so a second call would lay another set of copies over the first.
void MenuScript_B::CreateAchievements() {
    GlobalSettings& gs = Globals(GetEngine());
    const int location = gs.levelSelectCurrentLocationNumber;
    struct FlagRow {
        int type;
        SceneNode* master;
        std::vector<SceneNode*>* list;
    };
    const FlagRow rows[] = {{GlobalSettings::ACHIEVE_TYPE_LIVES, achievementLivesMaster, &achievementLivesList},
                            {GlobalSettings::ACHIEVE_TYPE_SCORE, achievementScoreMaster, &achievementScoreList},
                            {GlobalSettings::ACHIEVE_TYPE_TOKENS, achievementTokenMaster, &achievementTokenList}};
    for (int k = 0; k < kCells; ++k)
        for (const FlagRow& row : rows)
            if (gs.HasAchievement(location, k + 1, row.type)) row.list->push_back(Copy(row.master, CellOffset(k)));
}

// The number is a panel, not strictly a location: the race panel only gets its background and
// page, the others their title and highlight. The range test also guards the table lookups below.
void MenuScript_B::SetMenuLevelSelectMode(int locationNumber) {
    if (locationNumber < 1 || locationNumber > GlobalSettings::racePanelNumber) return;
    const Color background = kLooks[locationNumber - 1].background;
    if (locationNumber == GlobalSettings::racePanelNumber) {
        SetTint(raceBackground, background);
        SetRacePage(Globals(GetEngine()).currentRacePageNumber);
        return;
    }
    SetTint(levelSelectBackground, background);
    if (levelSelectTitle && levelSelectTitle->renderer && levelSelectLocationMaterials[locationNumber - 1])
        levelSelectTitle->renderer->sharedMaterial = levelSelectLocationMaterials[locationNumber - 1];
    // A count of completed levels doubles as the index of the next one: after 3, index 3 is level
    // 4's button. If that level is still locked its slot is null and the highlight stays where it
    // is.
    const int completed = Globals(GetEngine()).numberOfLevelsCompleted[locationNumber - 1];
    if (!levelSelectButtonHighlighted) return;
    // With the whole grid completed there is no next level, and the count would index past the end
    // of the list.
    if (completed >= kCells) {
        HideGUIButton(levelSelectButtonHighlighted);
    } else if (completed >= 0 && levelSelectButtons[completed]) {
        // It frames the next level to play.
        const Vec3 at = levelSelectButtons[completed]->Position();
        levelSelectButtonHighlighted->SetPosition({at.x - 0.4f, at.y + 0.4f, levelSelectButtonHighlighted->Position().z});
    }
}

// A page other than 1 or 2 becomes 1. The page is stored before the flags are refreshed, because
// RefreshFlags reads it from the session.
void MenuScript_B::SetRacePage(int pageNumber) {
    if (pageNumber != 1 && pageNumber != 2) pageNumber = 1;
    Globals(GetEngine()).currentRacePageNumber = pageNumber;
    CreateRaceButtons(pageNumber);
    // Only the arrow to the other page is shown. Showing a shown node or hiding a hidden one
    // changes nothing, so setting the same page twice is harmless.
    ShowGUIButton(pageNumber == 1 ? racePageNextButton : racePagePrevButton);
    HideGUIButton(pageNumber == 1 ? racePagePrevButton : racePageNextButton);
    SceneNode* dot = pageNumber == 1 ? racePageDotPage1 : racePageDotPage2;
    if (dot && racePageDotPageSelected) {
        const Vec3 at = racePageDotPageSelected->Position();
        racePageDotPageSelected->SetPosition({dot->Position().x, at.y, at.z});
    }
    RefreshFlags();
}

// A cell can own both an open and a locked copy, and the one that does not fit the page is hidden.
// With kCells + 2 races unlocked, page 2 has two open buttons and locks on the rest.
void MenuScript_B::CreateRaceButtons(int pageNumber) {
    const int unlocked = Globals(GetEngine()).numberOfRacesUnlocked;
    // Copies take the templates' positions, so a template still hidden would give copies that are
    // off to the left as well. They are hidden again at the end.
    for (SceneNode* t : {raceButton_MASTER, raceButtonLocked_MASTER, raceButtonNumber_MASTER}) ShowGUIButton(t);
    for (int k = 0; k < kCells; ++k) {
        const int e = (pageNumber - 1) * kCells + k;
        if (e >= unlocked) {
            HideGUIButton(raceButtons[k]);
            HideGUIButton(raceNumbers[k]);
            if (raceButtonsLocked[k])
                ShowGUIButton(raceButtonsLocked[k]);
            else
                raceButtonsLocked[k] = Copy(raceButtonLocked_MASTER, CellOffset(k), raceButton_MASTER);
            continue;
        }
        HideGUIButton(raceButtonsLocked[k]);
        if (raceButtons[k]) {
            ShowGUIButton(raceButtons[k]);
            ShowGUIButton(raceNumbers[k]);
        } else {
            raceButtons[k] = Copy(raceButton_MASTER, CellOffset(k));
            raceNumbers[k] = Copy(raceButtonNumber_MASTER, CellOffset(k));
        }
        // One copy serves both pages, so its text is written on every pass: the first cell reads 1
        // on page 1 and kCells + 1 on page 2.
        if (TextLabel* label = LabelOf(raceNumbers[k])) {
            label->text = std::to_string(e + 1);
            label->color = kRaceNumberColor;
        }
    }
    for (SceneNode* t : {raceButton_MASTER, raceButtonLocked_MASTER, raceButtonNumber_MASTER}) HideGUIButton(t);
}

void MenuScript_B::RefreshFlags() {
    if (!raceButton_MASTER) return;
    GlobalSettings& gs = Globals(GetEngine());
    // The template's place as drawn, whether it is hidden now or not.
    Vec3 origin = raceButton_MASTER->Position();
    if (!IsShown(raceButton_MASTER)) origin.x += kMenuHideOffset;
    std::vector<SceneNode*>* lists[3] = {&achievementFlag1List, &achievementFlag2List, &achievementFlag3List};
    for (int k = 0; k < kCells; ++k) {
        const int race = (gs.currentRacePageNumber - 1) * kCells + k;
        // A cell past the last race counts as having no flags, which keeps the index within
        // raceFlags.
        const int flags = race < GlobalSettings::numberOfRaces ? gs.raceFlags[race] : 0;
        for (int f = 0; f < 3; ++f) {
            // A reference to the slot, so a copy made below is kept in the list for the next
            // refresh.
            SceneNode*& copy = (*lists[f])[k];
            // The value is how many flags to show: with 2, flags 0 and 1 appear and flag 2 is
            // hidden.
            if (flags <= f) {
                HideGUIButton(copy);
                continue;
            }
            SceneNode* master = achievementFlagMasters[f];
            if (!copy && master) copy = GetEngine().CurrentScene().Instantiate(*master);
            if (!copy) continue;
            const Vec3 cell = CellOffset(k);
            // The absolute position also brings back a copy that was hidden on the other page. A
            // copy is only made from an existing master, so master is not null here.
            copy->SetPosition({origin.x + kRaceFlagOffsets[f].x + cell.x, origin.y + kRaceFlagOffsets[f].y + cell.y,
                               master->Position().z});
        }
    }
}

}  // namespace tl
