// SkaterControl: the in-game scene's controller. It owns the run: the
// rider's state, the tile registry (its piece), the timers
// and the HUD and popup nodes. Its operations are split across the
// rider/, rules/ and hud/ files by concern; each section below names its file.
//
// Sections:
//   1. Tile registry (the piece in tile_registry.h)
//   2. Enumerations
//   3. Scene wiring (scene_wiring.cpp)
//   4. Run state, set-up and frame loop (skater_control.cpp)
//   5. Movement (movement.cpp; the piece in rider_body.h)
//   6. Tile contact and rotation (contact.cpp, rotation.cpp)
//   7. Airborne (airborne.cpp; the flip's turn in rider_body.h)
//   8. Grinds (grinds.cpp)
//   9. Camera follow and parallax (camera_follow.cpp)
//  10. Tricks and animation frames (rules/tricks.cpp)
//  11. Sound control (sound_control.cpp)
//  12. Checkpoints, lives and reset (rules/checkpoints.cpp; the piece rules/run_lives.h)
//  13. Finish (rules/finish.cpp; the piece rules/run_finish.h)
//  14. Touch controls (hud/touch_controls_run.cpp; the piece in hud/touch_controls.h)
//  14b. Keys and gamepad: pause and popup keys (hud/pause_keys.cpp, hud/popup_focus.cpp)
//  15. Trick choice (rules/random_tricks.cpp)
//  16. Trick combos and the trick list (rules/combos.cpp; the list in hud/trick_list.cpp)
//  17. The HUD view (hud/hud_view_run.cpp; the piece in hud/hud_view.h)
//  18. Pickups (rules/pickups.cpp; the piece rules/run_pickups.h)
//  19. Moving obstacles (rules/moving_obstacles_run.cpp, obstacle_sounds.cpp; the piece rules/moving_obstacles.h)
//  20. GUI sprites, HUD set-up and popups (hud/*.cpp)
//  21. Finish evaluation and race clock (rules/finish.cpp, finish_displays.cpp; the piece rules/run_finish.h)
//  22. Race ghost (rules/race_ghost_run.cpp)
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/actions.h"
#include "platform/behaviour.h"
#include "platform/scene_node.h"
#include "rider/camera_look_ahead.h"
#include "rider/ingame_nodes.h"
#include "rider/rider_body.h"
#include "rider/rider_tuning.h"
#include "rider/tile_registry.h"
#include "rider/trick_catalogue.h"
#include "rules/combo_scoring.h"
#include "rules/moving_obstacles.h"
#include "rules/race_ghost.h"
#include "rules/run_finish.h"
#include "rules/run_lives.h"
#include "rules/run_pickups.h"
#include "art/quad_mesh.h"
#include "hud/focus_ring.h"
#include "hud/hud_view.h"
#include "hud/touch_controls.h"
#include "hud/ride_tips.h"

namespace tl {

class LevelSetup;
class GlobalSettings;
class GameSession;

class SkaterControl : public BehaviourOf<SkaterControl>, public TrickIds, public TrickFrameLists {
public:
    // ==== 1. Tile registry (the piece in rider/tile_registry.h) =========
    TileRegistry tiles;
    LevelSetup* levelSetupScript = nullptr;  // scene-wired; holds levelMap
    // ==== end of tile registry ===========================================

    // ==== 2. Enumerations ================================================
    static constexpr int MOVE_NONE = RiderBody::MOVE_NONE;
    static constexpr int MOVE_FALLING = RiderBody::MOVE_FALLING;
    static constexpr int MOVE_JUMPING = RiderBody::MOVE_JUMPING;
    static constexpr int MOVE_GRINDING = RiderBody::MOVE_GRINDING;
    static constexpr int MOVE_SLAMMING = RiderBody::MOVE_SLAMMING;
    static constexpr int MOVE_ROLLING = RiderBody::MOVE_ROLLING;

    static constexpr int GAME_STATE_READY = 2;
    static constexpr int GAME_STATE_PLAYING = 3;
    static constexpr int GAME_STATE_LEVEL_FINISHED = 4;

    static constexpr int MENU_NONE = 0;
    static constexpr int MENU_LEVEL_COMPLETE = 1;
    static constexpr int MENU_GAME_OVER = 2;
    static constexpr int MENU_PAUSE = 3;
    static constexpr int MENU_RACE_WON = 4;
    static constexpr int MENU_RACE_LOST = 5;
    static constexpr int MENU_INGAME = 6;
    static constexpr int MENU_ENDGAME_WIN = 7;
    static constexpr int MENU_ENDGAME_LOSE = 8;

    static constexpr int MENU_ITEM_NONE = 0;
    static constexpr int INGAME_MENU_ITEM_NONE = 0;
    static constexpr int INGAME_MENU_ITEM_REPLAY = 1;
    static constexpr int INGAME_MENU_ITEM_NEXT = 2;
    static constexpr int INGAME_MENU_ITEM_MAIN_MENU = 3;
    static constexpr int INGAME_MENU_ITEM_RESUME = 4;
    static constexpr int INGAME_MENU_ITEM_SOUND_ON = 5;
    static constexpr int INGAME_MENU_ITEM_SOUND_OFF = 6;
    static constexpr int INGAME_MENU_ITEM_CONTINUE = 7;
    static constexpr int INGAME_MENU_ITEM_TRY_AGAIN = 8;
    static constexpr int INGAME_MENU_ITEM_HOW_TO_PLAY = 9;

    static constexpr int JOY_CENTER = TouchControls::JOY_CENTER;
    static constexpr int JOY_NORTH = TouchControls::JOY_NORTH;
    static constexpr int JOY_NORTH_EAST = TouchControls::JOY_NORTH_EAST;
    static constexpr int JOY_EAST = TouchControls::JOY_EAST;
    static constexpr int JOY_SOUTH_EAST = TouchControls::JOY_SOUTH_EAST;
    static constexpr int JOY_SOUTH = TouchControls::JOY_SOUTH;
    static constexpr int JOY_SOUTH_WEST = TouchControls::JOY_SOUTH_WEST;
    static constexpr int JOY_WEST = TouchControls::JOY_WEST;
    static constexpr int JOY_NORTH_WEST = TouchControls::JOY_NORTH_WEST;

    static constexpr int POINT_MID = 0;
    static constexpr int POINT_REAR = 1;

    // ==== 3. Scene wiring (scene_wiring.cpp) =============================
    // Found by name at set-up; the in-game scene (scenes/ingame_scene.cpp)
    // builds every one of them.
    SceneNode* theSkater = nullptr;       // rider root; its position is the rider's
    SceneNode* mainCamera = nullptr;
    Camera* mainCameraActualCamera = nullptr;
    SceneNode* inGameGuiParent = nullptr;
    SceneNode* endgameMenuParent = nullptr;
    SceneNode* midgroundLayer = nullptr;
    SceneNode* trickTipBackground = nullptr;
    SceneNode* trickTipDarkScreen = nullptr;
    SceneNode* tokenEmitter = nullptr;
    SceneNode* starEmitter = nullptr;
    SceneNode* boostEmitter = nullptr;
    // Probes: wheels, rear wheel, head.
    SceneNode* collisionPoint = nullptr;
    SceneNode* rearCollisionPoint = nullptr;
    SceneNode* headCollisionPoint = nullptr;
    SceneNode* skaterMidPoint = nullptr;   // grid-lookup copies, found on first use
    SceneNode* skaterRearPoint = nullptr;
    // Sprite-sheet material of the rider quad.
    std::shared_ptr<Material> skaterMaterial;
    // Sounds (nodes named after the field; kRiderSounds below wires them).
    SoundSource* soundRolling = nullptr;
    SoundSource* soundFreeHub = nullptr;
    SoundSource* soundRailGrind = nullptr;
    SoundSource* soundLedgeGrind = nullptr;
    SoundSource* soundRailHit = nullptr;
    SoundSource* soundOllieHit = nullptr;
    SoundSource* soundLand = nullptr;
    SoundSource* soundSlam = nullptr;
    SoundSource* soundBoost = nullptr;
    SoundSource* soundCarHorn = nullptr;
    SoundSource* soundToken = nullptr;
    SoundSource* soundStar = nullptr;
    SoundSource* soundExtraLife = nullptr;
    SoundSource* soundCheckPoint = nullptr;
    SoundSource* soundAchievement = nullptr;
    SoundSource* soundMenuButtonHit = nullptr;
    SoundSource* soundEngine = nullptr;
    SoundSource* soundScooterEngine = nullptr;
    SoundSource* soundBird = nullptr;
    SoundSource* soundGhoul = nullptr;
    SoundSource* soundBoulder = nullptr;
    SoundSource* sound_SKATER_OllieHit = nullptr;
    SoundSource* sound_SKATER_Land = nullptr;
    SoundSource* sound_SKATER_Rolling = nullptr;
    // Finds every node above by name; false (with a log line naming the
    // first missing one) when the scene lacks one.
    // The in-game scene's nodes, from its builder before the first frame.
    void UseNodes(const InGameNodes& nodes);
    bool WireScene();

    // ==== 4. Run state, set-up and frame loop (skater_control.cpp) =======
    int currentTrick = TRICK_NONE;
    int currentGameState = 0;  // 0 until the first ready state
    float currentDelta = 0;    // this frame's time, capped at 0.04 s
    bool gameStarted = false;
    bool firstRun = true;
    bool resumingGame = false;
    int levelNumberAtStart = -1;
    int locationNumberAtStart = -1;
    int prevFlagCount = 0;
    Vec3 cameraStartPos{0, 0, 0};
    float readyTimer = 0;
    float readyDelay = 1;  // s
    bool showIngameMenu = false;
    bool showEndgameMenu = false;
    int currentMenuMode = MENU_NONE;
    bool finishNextFrame = false;
    bool levelLoadFailed = false;  // the level gave no grid: the run does not start
    bool keysEnabled = false;
    float timeSinceCarHorn = 0;  // s
    float carHornDelay = 5;      // s between horns
    int backToMenuPanel = 1;
    static constexpr float maxFrameTime = 0.04f;  // s; longer frames are cut

    SkaterControl();
    // The game this run belongs to, and its shared state.
    GameSession& Session() const;
    GlobalSettings& Globals() const;
    void SetUpScene() override;
    void StepFrame() override;
    void OnStartReady();
    void UpdateReady();
    void ResetSkaterPosition();
    void SetStandingPose();
    // Frame-loop pieces.
    void LoadLevelOnFirstFrame();
    void RunStep();
    void ApplyRiderKind();        // early in set-up: grind trick, sounds, tuning
    void ApplyRiderKindFrames();  // late in set-up: grind depths, sheet, frame lists
    float GameTime() const;       // game time since the level's scene began, s

    // ==== 5. Movement (movement.cpp; the piece in rider/rider_body.h) ===
    // The rider's velocity, move type, push, boost and flip, with the
    // kind's tuning and grind depths (set at set-up).
    RiderBody body;

    void UpdateMovement();
    void OnBoostStart();
    void UpdateCheckOutOfBounds();

    // ==== 6. Tile contact and rotation (contact.cpp, rotation.cpp) =======
    float slowRotationSlerpSpeed = 5;
    float rotationSlerpSpeed = 8;
    float fastRotationSlerpSpeed = 27;
    float grindRotationSlerpSpeed = 10;
    int tilesAheadToCheck = 3;
    int tilesBelowToCheck = 7;
    float rotationTilesAway = 0;

    Vec2 GetCurrentTileIndex(int pointID);
    Vec2 GetCurrentTileIndex() { return GetCurrentTileIndex(POINT_MID); }
    Vec2 GetTileIndexByCoords(float xp, float yp) const;
    Tile* GetTileAtIndex(Vec2 cell) { return tiles.GetTileAtIndex(int(cell.x), int(cell.y), false); }
    Vec2 GetTilePositionFromXY(float xp, float yp) const;
    void FindCurrentTiles();  // the body's probes' tiles for this step
    // The body's contact step on currentTile, and what the run does with
    // what it found.
    void TestCollision(Tile* currentTile);
    void UpdateRotation(Tile* currentTile);
    void UpdateRotation(float rotationAmount, int tileID);
    Vec2 GetCurrentRotation();
    // The level grid's size (0 before the load).
    int LevelColumns() const;
    int LevelRows() const;

    // ==== 7. Airborne (airborne.cpp) =====================================
    float trickTimeBuffer = 0.1f;  // s after a fall or take-off a late pop counts
    float lastFallTime = -9999;    // game time, s
    float lastJumpTime = -9999;
    float slamTimer = 0;
    float slamDelay = 2;  // s from a slam to the restart

    void OnJumpStart(bool inertiaDrivenJump);
    void OnFallStart();
    void OnFallLand();
    void OnSlamStart();
    void UpdateSlam();
    void StartFlip(bool isForwardFlip);
    void UpdateFlip();
    void DropBoardAndTakeOff();
    // Slope of the rear tile at the rear wheel, else of the tile under the
    // wheels at the wheels, else 0.
    float TakeOffSlope() const;

    // ==== 8. Grinds (grinds.cpp) =========================================
    int defaultGrindTrick = TRICK_PEG_GRIND;
    std::array<Tile*, 24> rangeTiles{};

    void OnGrindStart();
    bool IsInRangeOfGrindableTile();
    // A falling rider whose wheels crossed a rail's line since `from` (the
    // wheels' position at the step's start) is put back where they crossed
    // it and catches it: the same rail catches at any step length.
    void CatchGrindOnTheWay(Vec3 from);

    // ==== 9. Camera follow and parallax (camera_follow.cpp) ==============
    float mainCameraOffsetX = 10;
    float mainCameraOffsetY = -5;
    float endgameMenuParentCameraOffsetX = 12;
    float endgameMenuParentCameraOffsetY = -15.4f;
    int maxTilesWide = 200;
    int maxTilesHigh = 50;
    float midLayerStartX = 24;
    float midLayerEndX = -28;
    float midLayerStartY = -8.5f;
    float midLayerEndY = 26;
    float mainCamFractionX = 0;
    float mainCamFractionY = 0;
    float newLayerXPos = 0;
    float newLayerYPos = 0;
    Vec3 inGameGuiParentStartLocalPos{0, 0, 0};
    // How far the ride camera is zoomed out past its landscape size: a
    // window narrower than 16:9 still shows a 16:9 window's road ahead.
    float viewZoom = 1;
    // The camera's lead past mainCameraOffsetX: more road ahead at speed.
    CameraLookAhead cameraLookAhead;

    void FollowRiderWithCamera();
    // How far ahead of the rider a landscape (16:9) view reaches with no
    // look-ahead lead, world units: the same on every window and headless.
    float LandscapeViewAhead() const;
    // Sizes the camera, the background and the midground for the screen.
    void FitRideCameraToScreen();
    void PlaceHudOnCamera();
    void UpdateMidgroundLayerPosition();
    void PlaceEndgameMenuByCamera();
    void ShowLocationMidground();

    // ==== 10. Tricks and animation frames (rules/tricks.cpp) =============
    std::array<const char*, numberOfTricks> trickDescriptions{};
    std::array<int, numberOfTricks> trickComboFrames{};
    std::array<const FrameList*, numberOfTricks> trickFrameIndexes{};
    int currentFrame = 0;
    float frameTimer = 0;
    float frameDelay = 0.03f;  // s per animation step
    FrameList pedalFrames;     // chosen per pedal stroke
    int contactFrameNumber = 0;
    bool justFinishedPushing = false;
    int rollingFrame = 0;
    int pushOffStartFrame = 14;
    int standingStillFrame = 91;
    int currentSheetFrame = 0;  // last frame shown (for traces and ghosts)

    void BuildTrickTables();
    void DoTrick(int trickType);
    bool IsTricking() const;
    void TrickFinished();
    void SetSkaterFrame(int newFrame);
    void UpdateSkaterFrames();
    void UpdatePushTrick(const FrameList& trickFrames);
    void UpdateLandTrick(const FrameList& trickFrames);
    void UpdateJumpTrick(const FrameList& trickFrames, int contactFrame);
    void UpdateLinkTrick(const FrameList& trickFrames);
    void StepToRollingPose(const FrameList& trickFrames);
    void OnPushStart();
    bool AnimationStepDue();  // adds currentDelta; true once frameDelay passed

    // ==== 11. Sound control (sound_control.cpp) ==========================
    float freeHubPedalVolume = 0.009f;
    float freeHubFullVolume = 0.025f;

    void PlaySound(SoundSource* target);
    void StopSound(SoundSource* soundSource);
    void StopAllSounds();
    void StopAllLoopingSounds();
    void ResumeSounds();
    void UpdateRollSoundPitch();
    void CheckForSoundDropouts();
    SoundSource* GrindLoop();

    // ==== 12. Checkpoints, lives and reset (checkpoints.cpp; the piece in rules/run_lives.h)
    RunLives lives;

    bool CheckReachedCheckpoint();
    void OnReachedCheckpoint();
    void DeleteAllPriorCheckpointsInclusive();
    void SetSkaterPositionAtLastCheckpoint();
    void SubtractLife();
    void AddLife();
    void RefreshLives();
    void ResetGame();

    // ==== 13. Finish (rules/finish.cpp; the piece in rules/run_finish.h) ==
    void OnReachedFinish();
    void UpdateFinish();
    bool CheckReachedFinish();
    void UpdateTimer();
    void UpdateCurrentScore();

    // ==== 14. Touch controls (hud/touch_controls_run.cpp; the piece in hud/touch_controls.h)
    // The piece reads the touches, keys and pad and asks the rider for
    // pushes and tricks; the controller hands it the settings and the frame.
    TouchControls controls;
    // The controls with the settings now in force.
    TouchControls& Controls();
    void UpdateControls();
    void CheckCachedButtonMoves();
    // The graphics' resting state after a slam, the finish and the restart.
    void ResetJoystick();
    void ResetAutoModeButtons();
    void ResetManualModeButtons();
    bool ControlGraphicsShown();
    bool CheckButtonHit(SceneNode* buttonCheck, Vec2 touchPos);
    bool CheckButtonHit(SceneNode* buttonCheck);
    float FrameSeconds() const;  // the uncapped frame time

    // ==== 14b. Keys and gamepad (hud/pause_keys.cpp, hud/popup_focus.cpp)
    void HandleBackKey();
    void HandlePauseActions();
    SceneNode* popupFocus = nullptr;   // the popup button keys and pad act on
    Vec2 popupFocusAt{0, 0};           // where it was last seen, for its stand-in
    FocusRing popupRing;               // drawn round popupFocus
    Color buttonFocusColor{1, 0.85f, 0.35f, 1};

    // The bound key or pad button written over each touch button while
    // keys or a pad are in use (hud_key_labels.cpp); empty under touch.
    struct KeyLabel {
        SceneNode* TouchControls::*button;
        TextLabel* text = nullptr;
        TextLabel* shadow = nullptr;
    };
    std::vector<KeyLabel> keyLabels;
    // The same keys in one line under the tips once the buttons have
    // stepped aside, until the player has pushed and hopped.
    TextLabel* keyHintText = nullptr;
    TextLabel* keyHintShadow = nullptr;
    void SetUpKeyLabels();
    std::string KeyHintText(InputDevice device);

    // Ride tips (ride_tips_step.cpp): the line shown, the level's firsts
    // (found once the level has loaded) and the saved done marks.
    TextLabel* tipText = nullptr;
    TextLabel* tipShadow = nullptr;
    std::optional<LevelFirsts> tipFirsts;
    std::array<bool, kTipCount> tipsDone{};
    bool tipsOn = true;
    void SetUpRideTips();
    void UpdateRideTips();
    void MarkTipsDone();
    void UpdateKeyLabels();
    std::string KeyLabelText(SceneNode* TouchControls::*button, InputDevice device) const;

    void UpdatePopupFocus();
    void PressPopupButton(SceneNode* button, int item);
    int PopupItemOf(SceneNode* button) const;
    static bool IsGUIPartShown(const SceneNode* node);
    // Shows or hides a GUI node by the depth offset; an empty node is ignored.
    static void ShowGUIPart(SceneNode* targetTransform);
    static void HideGUIPart(SceneNode* targetTransform);

    // ==== 15. Trick choice (random_tricks.cpp) ===========================
    std::vector<int> randomBmxFlatTricks, randomBmxJumpTricks, randomBmxGrindTricks;
    std::vector<int> randomSkaterFlatTricks, randomSkaterJumpTricks, randomSkaterGrindTricks;
    int lastRandomTrick = -1, lastRandomGrind = -1;

    void FillRandomTrickLists();
    bool CanDoFirstLevelTrick();
    bool CanDoBigJumpTrick();
    void DoRandomTrick();
    void DoRandomGrind();
    int DrawFrom(const std::vector<int>& list);
    int StanceSwapped(int trickType) const;

    // ==== 16. Trick combos and the trick list (rules/combos.cpp; the list in hud/trick_list.cpp)
    // The scoring itself is its own piece; the controller feeds it the
    // tricks and landings, adds its points to the run and shows the list.
    ComboScoring scoring;

    void AddTrickToCombo(int trickType);
    void StartTrickCombo();
    void EndTrickCombo();
    void AddCurrentComboScore(float points);
    void CancelCombo();
    // The running combo's rows, or a landed one's with its points, on the HUD.
    void RefreshTrickDisplay(const std::vector<int>& tricks, const ComboLanding* landed);
    void FlushDisplayTricks();
    void ResetTrickListView();
    void UpdateTrickDisplay();
    void UpdateScrollingTrickText();

    // ==== 17. The HUD view (hud/hud_view_run.cpp; the piece in hud/hud_view.h)
    // The HUD shows what the controller hands it: the scoring's combos,
    // the ghost's gap and the run's numbers.
    HudView hud;

    // Colours the labels, empties the trick list, shows "0/5" and the lives.
    void SetUpHudLabels();
    void SetGuiLevelInfoText(const std::string& theText, const std::string& subText);
    void SetGuiLevelInfoSubText(const std::string& subText, bool append);
    void ShowLevelTitle(bool show);  // the four caption labels

    // ==== 18. Pickups (rules/pickups.cpp; the piece in rules/run_pickups.h)
    // The piece takes the pickups and counts them; the controller plays
    // the bursts and sounds, starts boosts and refreshes the labels.
    RunPickups pickups;
    void UpdateDetectToken();
    void UpdateDetectBoost();
    void UpdateDetectStar();
    void ResetTokens();
    void RefreshTokenDisplay();
    void TriggerTokenHit(int mapX, int mapY);
    void OnPickupTaken(const PickupTaken& taken);
    PickupTally Tally() const;  // the session's score and level tokens
    void DetectPickups(int pickupId);  // the token or the star pass, by its grid id

    // ==== 19. Moving obstacles (rules/moving_obstacles_run.cpp, ==========
    //          rules/obstacle_sounds.cpp; the piece in rules/moving_obstacles.h)
    // The piece steps the obstacles and finds a contact; the controller
    // slams the rider and plays the distance sounds.
    MovingObstacles obstacles;
    void UpdateMovingObjects();
    void ResetMovingItems();
    void StopAllMovingObjectSounds();
    bool CheckHitOtherCar(SceneNode* theCar);
    static constexpr float obstacleSoundThreshold = 130;  // silent from this far
    void PlayDynamicSFX(SoundSource* audioToPlay, float sensitivityThreshold, float distanceToObject);
    void PlayMovingObjectSounds(const MovingObjectDistances& near);

    // ==== 20. GUI sprites, HUD set-up and popups (hud/gui_sprites.cpp, ====
    //          hud/hud_setup.cpp, hud/popup_menus.cpp, hud/popup_actions.cpp)
    void CreateGeneratedSprites();
    void ShowEndgameMenu(int displayMenuMode);
    void UpdateEndgameMenu();
    void RememberPopupButtonPositions();
    // Atlas rectangles (x0, y0, x1, y1), atlas pixels from the top-left.
    AtlasCoords guiBailedCoords = ToAtlasCoords(tl::guiBailedCoords);
    AtlasCoords guiPauseCoordsDark = ToAtlasCoords(tl::guiPauseCoordsDark);
    AtlasCoords guiPauseCoordsLight = ToAtlasCoords(tl::guiPauseCoordsLight);
    AtlasCoords guiSkullCoords = ToAtlasCoords(tl::guiSkullCoords);
    AtlasCoords guiTokenCoords = ToAtlasCoords(tl::guiTokenCoords);
    AtlasCoords guiButtonPushUpCoords = ToAtlasCoords(tl::guiButtonPushUpCoords);
    AtlasCoords guiButtonPushDownCoords = ToAtlasCoords(tl::guiButtonPushDownCoords);
    AtlasCoords guiButtonTrickUpCoords = ToAtlasCoords(tl::guiButtonTrickUpCoords);
    AtlasCoords guiButtonTrickDownCoords = ToAtlasCoords(tl::guiButtonTrickDownCoords);
    AtlasCoords guiJoystickRingCoords = ToAtlasCoords(tl::guiJoystickRingCoords);
    AtlasCoords guiJoystickKnobCoords = ToAtlasCoords(tl::guiJoystickKnobCoords);
    AtlasCoords guiRaceHourglass = ToAtlasCoords(tl::guiRaceHourglass);
    AtlasCoords guiScoreStarCoords = ToAtlasCoords(tl::guiScoreStarCoords);  // the 3 x 3 block
    std::shared_ptr<Material> inGameGuiAtlasMaterial;  // scene-wired
    std::string fastShader = "fast";
    SceneNode* loadingIcon = nullptr;

    // Popup nodes (children of endgameMenuParent).
    SceneNode *popupTitle = nullptr, *popupTitleShadow = nullptr;
    SceneNode *popupTextScore = nullptr, *popupTextHighScore = nullptr;
    SceneNode *popupTextScoreShadow = nullptr, *popupTextHighScoreShadow = nullptr;
    TextLabel *popupTitleMesh = nullptr, *popupTitleShadowMesh = nullptr;
    TextLabel *popupTextScoreMesh = nullptr, *popupTextHighScoreMesh = nullptr;
    TextLabel *popupTextScoreShadowMesh = nullptr, *popupTextHighScoreShadowMesh = nullptr;
    SceneNode *popupLevelCompleteBackPanelLHS = nullptr, *popupLevelCompleteBackPanelRHS = nullptr;
    SceneNode* popupLevelCompleteNoSlamsAchievement = nullptr;
    SceneNode* popupLevelCompleteHighScoreAchievement = nullptr;
    SceneNode* popupLevelCompleteAllTokensAchievement = nullptr;
    SceneNode *popupRaceBackPanelLHS = nullptr, *popupRaceBackPanelRHS = nullptr;
    SceneNode *popupRaceFlag1 = nullptr, *popupRaceFlag2 = nullptr, *popupRaceFlag3 = nullptr;
    SceneNode *popupButtonResume = nullptr, *popupButtonReplay = nullptr, *popupButtonNext = nullptr;
    SceneNode *popupButtonMainMenu = nullptr, *popupButtonContinue = nullptr, *popupButtonTryAgain = nullptr;
    SceneNode *popupButtonSoundOn = nullptr, *popupButtonSoundOff = nullptr;
    // The pause popup's HOW TO PLAY button and the controls table it
    // shows and hides over the popup's panels (popup_how_to_play.cpp).
    SceneNode* popupButtonHowToPlay = nullptr;
    SceneNode* popupHowToPlay = nullptr;
    void ToggleHowToPlay();
    Vec3 popupButton1Pos{0, 0, 0}, popupButton2Pos{0, 0, 0}, popupButton3Pos{0, 0, 0};
    int popupShown = MENU_NONE;  // the popup asked for (currentMenuMode folds some together)
    int menuItemPressed = MENU_ITEM_NONE;
    float menuPressedTimer = 0;
    float menuPressedDelay = 0.25f;  // s a touched button stays grey before it acts
    // A results popup ignores presses this long after it opens, so the
    // hop or select that ended the ride does not also press its button.
    static constexpr float resultsInputGuard = 0.5f;  // s
    float popupOpenTimer = 0;                         // s since the popup opened
    bool PopupInputGuarded() const;
    float revealTimer = 0.2f;        // so the first flag shows 0.8 s after opening
    float revealDelay = 1;           // s between flags
    bool shownLives = false, shownTokens = false, shownScore = false;
    bool shownFlag1 = false, shownFlag2 = false, shownFlag3 = false;
    Color buttonPressedColor{0.6f, 0.6f, 0.6f, 1};
    Color resetButtonColor{1, 1, 1, 1};
    Color popupShadowColor{0.1f, 0.1f, 0.1f, 1};

    // Builds one atlas quad at world (pos_x, pos_y, pos_z).
    SceneNode* CreateQuadMesh(const std::string& labelText, float pos_x, float pos_y, float pos_z,
                              float quadWidth, float quadHeight, std::shared_ptr<Material> objMaterial,
                              const AtlasCoords& atlasCoords, float textureWidth, float textureHeight);
    // Same as Globals().SetTransformRelativeToCorner.
    void SetTransformRelativeToCorner(int theCorner, float xPaddingScreenPixels, float yPaddingScreenPixels,
                                      SceneNode* theTransform, Camera* theCamera);
    void PlaceHudLabelsAtCorners();
    // Pins the HUD to the corners of the screen it now has and shrinks the
    // HUD and the popup to fit a narrow one; again whenever it changes.
    void LayOutGuiForScreen();
    ScreenSize guiLaidOutFor{0, 0};
    // Set-up after the saved settings are loaded: race parts, controls, score.
    void SetUpHudVisibility();
    void FindPopupNodes();
    void HoldSpinnersStill(bool still);
    void ColourPopupLabels();
    void HideEndgameMenu();
    void ResetEndgameButtonColors();
    void SetPopupTitleText(const std::string& theText);
    void ShowPopupPartsForMode(int displayMenuMode);
    void ShowEarlierRaceFlags();
    void ShowLevelFlagsAlreadyHeld();
    void UpdateFlagReveal();
    void UpdateMenuPress();
    void RunMenuItem(int item);
    bool CreditsDue();
    void PopupReplay();
    void PopupNext();
    void PopupMainMenu();
    void PopupTryAgain();
    void PopupSoundToggle(bool turnOn);
    void ContinueGame();
    std::vector<SceneNode*> PopupButtons() const;

    // ==== 21. Finish evaluation and race clock (rules/finish.cpp, =========
    //          rules/finish_displays.cpp; the piece in rules/run_finish.h)
    // The piece judges and stores the run, says what comes next and keeps
    // the race clock; the controller poses the rider, plays the sounds and
    // fills the captions, labels and popups.
    RunFinish finish;
    void MoveNextLevel();
    // Which of the level's three flags the store already holds.
    void NoteFlagsAlreadyHeld();
    void JudgeFinish();
    void JudgeRace();
    void JudgeLevelScore();
    void CaptionLevelFlags();
    void StoreFinish(int scoreValue);
    void ShowFinishCaption();
    void SetFinishPopupTexts();
    int LevelFlagsEarned() const;    // flags this finish met, 0..3
    FinishedRun RunAtStart() const;  // the level or race this run plays

    // ==== 22. Race ghost (rules/race_ghost_run.cpp; the piece in rules/race_ghost.h)
    RaceGhost ghost;
    // Loads race raceNumber's recording (the own best, the run's ghost file
    // or the packaged one); false when there is none or it holds no records.
    bool LoadGhost(int locationNumber, int raceNumber);
    // Once per run step in races: the gap, and the ghost on its way.
    void UpdateGhostRecordAndPlayback();
    void UpdateGhostPlayback();
    void RecordGhostStep();
    // The live gap, on the HUD's label while showGhostGap.
    void SetUpGhostGap();
    void UpdateGhostGap();
};

// The controller's sounds and the sound nodes (manifest rows) they play.
struct RiderSound {
    const char* name;
    SoundSource* SkaterControl::*field;
};
inline constexpr RiderSound kRiderSounds[] = {
    {"soundRolling", &SkaterControl::soundRolling},
    {"soundFreeHub", &SkaterControl::soundFreeHub},
    {"soundRailGrind", &SkaterControl::soundRailGrind},
    {"soundLedgeGrind", &SkaterControl::soundLedgeGrind},
    {"soundRailHit", &SkaterControl::soundRailHit},
    {"soundOllieHit", &SkaterControl::soundOllieHit},
    {"soundLand", &SkaterControl::soundLand},
    {"soundSlam", &SkaterControl::soundSlam},
    {"soundBoost", &SkaterControl::soundBoost},
    {"soundCarHorn", &SkaterControl::soundCarHorn},
    {"soundToken", &SkaterControl::soundToken},
    {"soundStar", &SkaterControl::soundStar},
    {"soundExtraLife", &SkaterControl::soundExtraLife},
    {"soundCheckPoint", &SkaterControl::soundCheckPoint},
    {"soundAchievement", &SkaterControl::soundAchievement},
    {"soundMenuButtonHit", &SkaterControl::soundMenuButtonHit},
    {"soundEngine", &SkaterControl::soundEngine},
    {"soundScooterEngine", &SkaterControl::soundScooterEngine},
    {"soundBird", &SkaterControl::soundBird},
    {"soundGhoul", &SkaterControl::soundGhoul},
    {"soundBoulder", &SkaterControl::soundBoulder},
    {"sound_SKATER_OllieHit", &SkaterControl::sound_SKATER_OllieHit},
    {"sound_SKATER_Land", &SkaterControl::sound_SKATER_Land},
    {"sound_SKATER_Rolling", &SkaterControl::sound_SKATER_Rolling},
};

}  // namespace tl
