// SkaterControl's set-up and frame loop: the order in which a run is
// prepared and then advanced each frame. The steps themselves live in the
// files named in skater_control.h.
#include "rider/skater_control.h"

#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "settings/control_bindings.h"
#include "settings/game_session.h"
#include "settings/saturating.h"

namespace tl {

// The trick tables are filled from construction on; SetUpScene fills them again before it sets the
// standing pose.
SkaterControl::SkaterControl() { BuildTrickTables(); }

// Looked up through the engine on each call, not cached. The method is const but hands out a
// mutable reference, so code holding a const rider can still change the shared session.
GameSession& SkaterControl::Session() const { return GameSession::Of(GetEngine()); }
GlobalSettings& SkaterControl::Globals() const { return Session().globals; }

float SkaterControl::GameTime() const { return static_cast<float>(GetEngine().CurrentScene().TimeInScene()); }

// Prepares the run in a fixed order: nodes and sounds first, then the session values, rider kind,
// HUD, start position and pose. The level map is not loaded here; that waits for the first frame.
void SkaterControl::SetUpScene() {
    if (!WireScene()) {
        enabled = false;  // a scene without its nodes cannot run
        return;
    }
    popupRing.Build(*node->GetScene());
    // Saturating, so a very large count stays at its limit instead of wrapping round.
    Globals().timesPlayed = SaturatingAdd(Globals().timesPlayed, 1);
    Globals().SaveTimesPlayed();
    soundFreeHub->volume = freeHubFullVolume;
    // Clearing the pointer after the destroy keeps the next set-up from reaching a node that is
    // gone.
    if (Globals().soundMenuMusic) {
        if (Scene* scene = Globals().soundMenuMusic->GetScene()) scene->Destroy(Globals().soundMenuMusic);
        Globals().soundMenuMusic = nullptr;
    }
    // Races use panel 5 whatever their location; other runs use the location number itself.
    backToMenuPanel = Globals().raceMode ? 5 : Globals().levelSelectCurrentLocationNumber;
    Globals().SaveMenuCurrentPanel(backToMenuPanel);
    FillRandomTrickLists();
    Globals().levelSelectCurrentScore = 0;
    Globals().SaveLevelSelectScore();
    Globals().levelSelectNumberOfLives = GlobalSettings::initNumberOfLives;
    Globals().SaveLevelSelectUserLives();
    RememberPopupButtonPositions();
    // A race is chosen by number alone, so its location is derived here, ahead of the ghost load
    // that needs both.
    if (Globals().raceMode)
        Globals().levelSelectCurrentLocationNumber =
            GlobalSettings::GetRaceLocation(Globals().levelSelectCurrentLevelNumber);
    if (Globals().levelSelectNumberOfLives < GlobalSettings::initNumberOfLives)
        Globals().levelSelectNumberOfLives = GlobalSettings::initNumberOfLives;
    mainCameraActualCamera->orthographicSize = 20;
    midLayerStartX = 24;
    midLayerEndX = -28;
    midLayerStartY = -8.5f;
    midLayerEndY = 26;
    CreateGeneratedSprites();
    trickTipBackground->SetPosition({-999999, 0, 0});
    trickTipDarkScreen->SetPosition({-999999, 0, 0});
    Globals().inGame = true;
    ApplyRiderKind();
    inGameGuiParentStartLocalPos = inGameGuiParent->localPosition;
    // The popup is parked far to the left with its own height and depth kept, so it is out of view
    // until it is placed by the camera.
    Vec3 menuPos = endgameMenuParent->Position();
    endgameMenuParent->SetPosition({-99999, menuPos.y, menuPos.z});
    SetUpHudLabels();
    SetUpKeyLabels();
    SetUpRideTips();
    RefreshTokenDisplay();
    // A recording already asked for stays on outside races. Playback differs: the && means
    // LoadGhost runs in races alone.
    ghost.recordGhost = ghost.recordGhost || Globals().raceMode;  // a won race may become the own best
    ghost.playbackGhost =
        Globals().raceMode &&
        LoadGhost(Globals().levelSelectCurrentLocationNumber, Globals().levelSelectCurrentLevelNumber);
    showIngameMenu = false;
    currentMenuMode = MENU_NONE;
    ResumeSounds();
    Globals().LoadLevelSelectUserData();
    SetUpHudVisibility();
    ResetSkaterPosition();
    if (Globals().levelSelectMode) {
        // An x of 0 means no checkpoint is stored. ResetSkaterPosition has just put the rider at x
        // 32, so the start saved in the other branch cannot be mistaken for that.
        if (Globals().levelSelectCurrentCheckpointXPos != 0) {
            SetSkaterPositionAtLastCheckpoint();
            resumingGame = true;
        } else {
            Vec3 p = theSkater->Position();
            Globals().levelSelectCurrentCheckpointXPos = p.x;
            Globals().levelSelectCurrentCheckpointYPos = p.y;
        }
    }
    UpdateCurrentScore();
    UpdateTimer();
    BuildTrickTables();
    keysEnabled = Session().options.developmentEditor;
    keepTouchControls = KeepTouchControls(GetEngine());
    moveVector = {0, 0, 0};
    cameraStartPos = mainCamera->Position();
    SetUpTileMappings();
    // Must precede SetStandingPose, which shows standingStillFrame: 112 on the skateboard, 91
    // otherwise.
    ApplyRiderKindFrames();
    if (Globals().raceMode) {
        Globals().LoadRaceTimes();
        Globals().LoadRaceFlags();
    }
    SetStandingPose();
    RefreshLives();
    Globals().SaveLevelSelectUserData();
    NoteFlagsAlreadyHeld();
}

// Early in set-up: the skateboard's default grind, sounds and tuning.
void SkaterControl::ApplyRiderKind() {
    defaultGrindTrick = TRICK_PEG_GRIND;
    tuning = Globals().useSkater ? kSkateboardTuning : kBmxTuning;
    if (!Globals().useSkater) return;
    defaultGrindTrick = TRICK_5050_GRIND;
    // WireScene assigned these three fields by name, so the swap has to follow it or it would be
    // overwritten. The other rider keeps the sounds WireScene found.
    soundOllieHit = sound_SKATER_OllieHit;
    soundLand = sound_SKATER_Land;
    soundRolling = sound_SKATER_Rolling;
}

// Late in set-up, once the nodes are wired: grind depths, sheet and the
// rider-dependent frame lists.
void SkaterControl::ApplyRiderKindFrames() {
    grindDepth = (Globals().useSkater ? kSkaterGrindDepths : kBmxGrindDepths).start;
    if (Globals().useSkater) {
        grindDepths = kSkaterGrindDepths;
        // Just the skateboard overrides these numbers and lists. The other branch relies on the
        // defaults in the class, such as push-off frame 14, so switching kinds on a controller
        // already set up would leave the skateboard's values behind.
        pushOffStartFrame = 6;
        rollingFrame = 11;
        standingStillFrame = 112;
        skaterMaterial->mainTexture = GetEngine().resources.LoadTexture("SkaterFrames_HD");
        pushOffFrames = SKATER_pushOffFrames;
        landSoftFrames = SKATER_landSoftFrames;
        landHardFrames = SKATER_landHardFrames;
        victoryFrames = SKATER_victoryFrames;
        raceLostFrames = SKATER_raceLostFrames;
    } else {
        grindDepths = kBmxGrindDepths;
        skaterMaterial->mainTexture = GetEngine().resources.LoadTexture("BMXFrames_HD");
    }
}

// One frame, with early returns that decide how much of it runs: a pending finish, an open popup,
// the ready caption and the finished state each end it before RunStep.
void SkaterControl::StepFrame() {
    // A resized window moves the corners the HUD and the popup are pinned to.
    if (mainCameraActualCamera && !(mainCameraActualCamera->screen == guiLaidOutFor)) LayOutGuiForScreen();
    HandleBackKey();
    currentDelta = GetEngine().time.deltaTime;
    timeSinceCarHorn += GetEngine().time.deltaTime;
    UpdateScrollingTrickText();
    // The cut comes after the horn timer and the scrolling text, which therefore see the full
    // frame time. A 0.1 s frame adds 0.1 to the horn timer, but later steps using currentDelta
    // advance by 0.04.
    if (currentDelta > maxFrameTime) currentDelta = maxFrameTime;
    if (finishNextFrame) {
        // Cleared before the call, so one request leads to one finish.
        finishNextFrame = false;
        OnReachedFinish();
        return;
    }
    soundFreeHub->volume = currentTrick == TRICK_PEDAL ? freeHubPedalVolume : freeHubFullVolume;
    UpdateKeyLabels();
    UpdateRideTips();
    if (showEndgameMenu) {
        UpdateEndgameMenu();
        return;
    }
    if (showIngameMenu) return;
    if (firstRun) {
        // A successful load sets the ready state, so this same frame goes on into UpdateReady.
        // After a failed one the return below is needed, because there is no map to ride on.
        LoadLevelOnFirstFrame();
        if (levelLoadFailed) return;
    }
    if (currentGameState == GAME_STATE_LEVEL_FINISHED) {
        UpdateFinish();
        return;
    }
    if (currentGameState == GAME_STATE_READY) {
        UpdateReady();
        return;
    }
    RunStep();
}

// The run step: everything a playing frame does after the back key, the
// frame time, the trick list, a pending finish and the popup.
void SkaterControl::RunStep() {
    if (!gameStarted) {
        DoTrick(TRICK_PUSH_OFF);
        gameStarted = true;
    }
    UpdateControls();
    // Taken before the move, because CatchGrindOnTheWay compares where the wheels were with where
    // they are. At 100 units/s down, a 0.04 s step drops 4 units, enough to pass a rail's line
    // between two frames.
    const Vec3 wheelsBefore = collisionPoint->Position();
    UpdateMovement();
    UpdateMovingObjects();
    UpdateCheckOutOfBounds();
    if (currentMoveType == MOVE_FALLING) CatchGrindOnTheWay(wheelsBefore);
    // Runs after the grind catch, which may have put the rider back on a rail, so the tiles belong
    // to the final position.
    FindCurrentTiles();
    UpdateDetectToken();
    UpdateDetectBoost();
    UpdateDetectStar();
    if (currTile) {
        // Contact goes first because it can change the move type, and the rotation depends on
        // that.
        TestCollision(currTile);
        UpdateRotation(currTile);
    } else if (currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING) {
        // Rolling or grinding with no tile under the wheels means the rider has left the edge.
        OnFallStart();
    } else if (currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING) {
        Vec2 found = GetCurrentRotation();  // (tile id, slope)
        UpdateRotation(found.y, static_cast<int>(found.x));
    } else if (currentMoveType == MOVE_SLAMMING) {
        // While slamming, UpdateRotation spins the rider by the frame time and ignores both
        // arguments.
        UpdateRotation(0, 0);
    }
    if (currentMoveType == MOVE_SLAMMING) UpdateSlam();
    UpdateSkaterFrames();
    UpdateTrickDisplay();
    UpdateFlip();
    UpdateTimer();
    // A finish counts while rolling, so a rider who reaches it in the air or on a grind has to be
    // rolling in a later step.
    if (currentMoveType != MOVE_SLAMMING && CheckReachedFinish() &&
        currentGameState != GAME_STATE_LEVEL_FINISHED && currentMoveType == MOVE_ROLLING) {
        OnReachedFinish();
        return;
    }
    if (currentMoveType != MOVE_SLAMMING) {
        CheckReachedCheckpoint();
        // Asked again after the checkpoint call, so the camera stays where it is if that call left
        // the rider slamming.
        if (currentMoveType != MOVE_SLAMMING) FollowRiderWithCamera();
    }
    if (Globals().raceMode) UpdateGhostRecordAndPlayback();
    if (Globals().soundEnabled && currentGameState != GAME_STATE_LEVEL_FINISHED && !showEndgameMenu &&
        !showIngameMenu)
        CheckForSoundDropouts();
    CheckCachedButtonMoves();
    // Stored late, so that during the next step prevTile still holds the tile of this one.
    prevTile = currTile;
    // StepFrame returns early for a popup that is already open, so this places one that opened
    // during this step.
    if (showEndgameMenu) PlaceEndgameMenuByCamera();
}

void SkaterControl::LoadLevelOnFirstFrame() {
    if (Globals().levelSelectMode) {
        locationNumberForObjects = locationNumberAtStart = Globals().levelSelectCurrentLocationNumber;
        levelNumberAtStart = Globals().levelSelectCurrentLevelNumber;
        // Race flags are indexed from 0, so level 1 reads entry 0; numbers outside the range keep
        // the previous count of 0.
        if (levelNumberAtStart >= 1 && levelNumberAtStart <= GlobalSettings::numberOfRaces)
            prevFlagCount = Globals().raceFlags[static_cast<size_t>(levelNumberAtStart - 1)];
    }
    const RunRequest run = Globals().CurrentRunRequest();
    Globals().TakeRunRequest(run);
    if (!levelSetupScript->LoadMap(run)) {
        // The loader has logged why; a run on no map would fall forever.
        Log("The run does not start: the level did not load");
        levelLoadFailed = true;
        enabled = false;
        return;
    }
    ShowLocationMidground();
    tileWidth = levelSetupScript->tileWidth;
    tileHeight = levelSetupScript->tileHeight;
    // Cleared after a successful load, and before the camera and ready steps that use the map and
    // tile size.
    firstRun = false;
    FollowRiderWithCamera();
    // Checkpoints can be removed only once the map exists, which is why resumingGame carries the
    // request over from set-up.
    if (resumingGame) {
        DeleteAllPriorCheckpointsInclusive();
        resumingGame = false;
    }
    OnStartReady();
    ApplyLocationTileVariants();
}

void SkaterControl::OnStartReady() {
    currentGameState = GAME_STATE_READY;
    std::string location = Globals().GetLocationText();
    // Location 2, level 3 reads "LEVEL: 2-3"; race 4 reads "RACE: 4".
    if (Globals().raceMode)
        SetGuiLevelInfoText(location, "RACE: " + std::to_string(levelNumberAtStart));
    else
        SetGuiLevelInfoText(location, "LEVEL: " + std::to_string(locationNumberAtStart) + "-" +
                                          std::to_string(levelNumberAtStart));
    ShowLevelTitle(true);
    readyTimer = 0;
}

void SkaterControl::UpdateReady() {
    // Adds the capped frame time, so slow frames lengthen the caption: at 10 frames a second each
    // adds 0.04, and passing 1 s takes about 26 frames. The ride itself begins on the frame after.
    readyTimer += currentDelta;
    if (readyTimer > readyDelay) {
        readyTimer = 0;
        currentGameState = GAME_STATE_PLAYING;
        ShowLevelTitle(false);
    }
}

void SkaterControl::ResetSkaterPosition() {
    Vec3 p = theSkater->Position();
    theSkater->SetPosition({32, -5.2f - Tile::collisionBuffer, p.z});
    p = theSkater->Position();
    // Drops the lead built up at speed, so the camera starts at its plain offset: x 32 plus 10
    // gives 42 by default. Depth is kept for both rider and camera.
    cameraLookAhead.Reset();
    Vec3 cam = mainCamera->Position();
    mainCamera->SetPosition({p.x + mainCameraOffsetX, p.y + mainCameraOffsetY, cam.z});
    if (!showEndgameMenu) PlaceHudOnCamera();
}

void SkaterControl::SetStandingPose() {
    currentFrame = 0;
    // MOVE_NONE matches none of RunStep's falling, rolling or slamming branches, so the pose
    // itself starts no motion; the first RunStep does that with its push-off.
    currentMoveType = MOVE_NONE;
    SetSkaterFrame(standingStillFrame);
    standingStill = true;
    currentTrick = TRICK_PUSH_OFF;
    UpdateSkaterFrames();
}

}  // namespace tl
