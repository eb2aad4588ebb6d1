// SkaterControl's set-up and frame loop: the order in which a run is
// prepared and then advanced each frame. The steps themselves live in the
// files named in skater_control.h.
#include "rider/skater_control.h"

#include <string>

#include "level/level_setup.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "settings/global_settings.h"
#include "settings/saturating.h"

namespace tl {

SkaterControl::SkaterControl() { BuildTrickTables(); }

float SkaterControl::GameTime() const { return static_cast<float>(GetEngine().time.time); }

void SkaterControl::SetUpScene() {
    if (!WireScene()) {
        enabled = false;  // a scene without its nodes cannot run
        return;
    }
    GlobalSettings::timesPlayed = SaturatingAdd(GlobalSettings::timesPlayed, 1);
    GlobalSettings::SaveTimesPlayed();
    soundFreeHub->volume = freeHubFullVolume;
    GlobalSettings::IsIpadAspect();  // every device takes the phone layout below
    if (GlobalSettings::soundMenuMusic) {
        if (Scene* scene = GlobalSettings::soundMenuMusic->GetScene()) scene->Destroy(GlobalSettings::soundMenuMusic);
        GlobalSettings::soundMenuMusic = nullptr;
    }
    backToMenuPanel = GlobalSettings::raceMode ? 5 : GlobalSettings::levelSelectCurrentLocationNumber;
    GlobalSettings::SaveMenuCurrentPanel(backToMenuPanel);
    FillRandomTrickLists();
    GlobalSettings::levelSelectCurrentScore = 0;
    GlobalSettings::SaveLevelSelectScore();
    GlobalSettings::levelSelectNumberOfLives = GlobalSettings::initNumberOfLives;
    GlobalSettings::SaveLevelSelectUserLives();
    RememberPopupButtonPositions();
    if (GlobalSettings::raceMode)
        GlobalSettings::levelSelectCurrentLocationNumber =
            GlobalSettings::GetRaceLocation(GlobalSettings::levelSelectCurrentLevelNumber);
    if (GlobalSettings::levelSelectNumberOfLives < GlobalSettings::initNumberOfLives)
        GlobalSettings::levelSelectNumberOfLives = GlobalSettings::initNumberOfLives;
    mainCameraActualCamera->orthographicSize = 20;
    midLayerStartX = 24;
    midLayerEndX = -28;
    midLayerStartY = -8.5f;
    midLayerEndY = 26;
    CreateGeneratedSprites();
    trickTipBackground->SetPosition({-999999, 0, 0});
    trickTipDarkScreen->SetPosition({-999999, 0, 0});
    GlobalSettings::inGame = true;
    ApplyRiderKind();
    inGameGuiParentStartLocalPos = inGameGuiParent->localPosition;
    Vec3 menuPos = endgameMenuParent->Position();
    endgameMenuParent->SetPosition({-99999, menuPos.y, menuPos.z});
    SetUpHudLabels();
    RefreshTokenDisplay();
    GlobalSettings::playbackGhost =
        GlobalSettings::raceMode &&
        LoadGhost(GlobalSettings::levelSelectCurrentLocationNumber, GlobalSettings::levelSelectCurrentLevelNumber);
    showIngameMenu = false;
    currentMenuMode = MENU_NONE;
    ResumeSounds();
    GlobalSettings::LoadLevelSelectUserData();
    SetUpHudVisibility();
    ResetSkaterPosition();
    if (GlobalSettings::levelSelectMode) {
        if (GlobalSettings::levelSelectCurrentCheckpointXPos != 0) {
            SetSkaterPositionAtLastCheckpoint();
            resumingGame = true;
        } else {
            Vec3 p = theSkater->Position();
            GlobalSettings::levelSelectCurrentCheckpointXPos = p.x;
            GlobalSettings::levelSelectCurrentCheckpointYPos = p.y;
        }
    }
    UpdateCurrentScore();
    UpdateTimer();
    BuildTrickTables();
    keysEnabled = developmentEditor;
    moveVector = {0, 0, 0};
    cameraStartPos = mainCamera->Position();
    SetUpTileMappings();
    ApplyRiderKindFrames();
    if (GlobalSettings::raceMode) {
        GlobalSettings::LoadRaceTimes();
        GlobalSettings::LoadRaceFlags();
    }
    SetStandingPose();
    RefreshLives();
    GlobalSettings::SaveLevelSelectUserData();
    NoteFlagsAlreadyHeld();
}

// Set-up step 15: the skateboard's default grind, sounds and tuning.
void SkaterControl::ApplyRiderKind() {
    defaultGrindTrick = TRICK_PEG_GRIND;
    if (!GlobalSettings::useSkater) return;
    defaultGrindTrick = TRICK_5050_GRIND;
    soundOllieHit = sound_SKATER_OllieHit;
    soundLand = sound_SKATER_Land;
    soundRolling = sound_SKATER_Rolling;
    UseSkateboardMovement();
}

// Set-up step 31: grind depths, sheet and the rider-dependent frame lists.
void SkaterControl::ApplyRiderKindFrames() {
    if (GlobalSettings::useSkater) {
        Tile::UseSkaterGrindDepths();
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
        Tile::UseBmxGrindDepths();
        skaterMaterial->mainTexture = GetEngine().resources.LoadTexture("BMXFrames_HD");
    }
}

void SkaterControl::StepFrame() {
    HandleBackKey();
    currentDelta = GetEngine().time.deltaTime;
    timeSinceCarHorn += GetEngine().time.deltaTime;
    UpdateScrollingTrickText();
    if (currentDelta > maxFrameTime) currentDelta = maxFrameTime;
    if (finishNextFrame) {
        finishNextFrame = false;
        OnReachedFinish();
        return;
    }
    soundFreeHub->volume = currentTrick == TRICK_PEDAL ? freeHubPedalVolume : freeHubFullVolume;
    if (showEndgameMenu) {
        UpdateEndgameMenu();
        return;
    }
    if (showIngameMenu) return;
    if (firstRun) {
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

// Run step: steps 10 to 25 of the frame.
void SkaterControl::RunStep() {
    if (!gameStarted) {
        DoTrick(TRICK_PUSH_OFF);
        gameStarted = true;
    }
    UpdateControls();
    UpdateMovement();
    UpdateMovingObjects();
    UpdateCheckOutOfBounds();
    FindCurrentTiles();
    UpdateDetectToken();
    UpdateDetectBoost();
    UpdateDetectStar();
    if (currTile) {
        TestCollision(currTile);
        UpdateRotation(currTile);
    } else if (currentMoveType == MOVE_ROLLING || currentMoveType == MOVE_GRINDING) {
        OnFallStart();
    } else if (currentMoveType == MOVE_FALLING || currentMoveType == MOVE_JUMPING) {
        Vec2 found = GetCurrentRotation();  // (tile id, slope)
        UpdateRotation(found.y, static_cast<int>(found.x));
    } else if (currentMoveType == MOVE_SLAMMING) {
        UpdateRotation(0, 0);
    }
    if (currentMoveType == MOVE_SLAMMING) UpdateSlam();
    UpdateSkaterFrames();
    UpdateTrickDisplay();
    UpdateFlip();
    UpdateTimer();
    if (currentMoveType != MOVE_SLAMMING && CheckReachedFinish() &&
        currentGameState != GAME_STATE_LEVEL_FINISHED && currentMoveType == MOVE_ROLLING) {
        OnReachedFinish();
        return;
    }
    if (currentMoveType != MOVE_SLAMMING) {
        CheckReachedCheckpoint();
        if (currentMoveType != MOVE_SLAMMING) FollowRiderWithCamera();
    }
    if (GlobalSettings::raceMode) UpdateGhostRecordAndPlayback();
    if (GlobalSettings::soundEnabled && currentGameState != GAME_STATE_LEVEL_FINISHED && !showEndgameMenu &&
        !showIngameMenu)
        CheckForSoundDropouts();
    CheckCachedButtonMoves();
    prevTile = currTile;
    if (showEndgameMenu) PlaceEndgameMenuByCamera();
}

void SkaterControl::LoadLevelOnFirstFrame() {
    if (GlobalSettings::levelSelectMode) {
        locationNumberForObjects = locationNumberAtStart = GlobalSettings::levelSelectCurrentLocationNumber;
        levelNumberAtStart = GlobalSettings::levelSelectCurrentLevelNumber;
        if (levelNumberAtStart >= 1 && levelNumberAtStart <= GlobalSettings::numberOfRaces)
            prevFlagCount = GlobalSettings::raceFlags[static_cast<size_t>(levelNumberAtStart - 1)];
    }
    if (!levelSetupScript->LoadMap()) {
        // The loader has logged why; a run on no map would fall forever.
        Log("The run does not start: the level did not load");
        levelLoadFailed = true;
        enabled = false;
        return;
    }
    ShowLocationMidground();
    tileWidth = levelSetupScript->tileWidth;
    tileHeight = levelSetupScript->tileHeight;
    firstRun = false;
    FollowRiderWithCamera();
    if (resumingGame) {
        DeleteAllPriorCheckpointsInclusive();
        resumingGame = false;
    }
    OnStartReady();
    ApplyLocationTileVariants();
}

void SkaterControl::OnStartReady() {
    currentGameState = GAME_STATE_READY;
    std::string location = GlobalSettings::GetLocationText();
    if (GlobalSettings::raceMode)
        SetGuiLevelInfoText(location, "RACE: " + std::to_string(levelNumberAtStart));
    else
        SetGuiLevelInfoText(location, "LEVEL: " + std::to_string(locationNumberAtStart) + "-" +
                                          std::to_string(levelNumberAtStart));
    ShowLevelTitle(true);
    readyTimer = 0;
}

void SkaterControl::UpdateReady() {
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
    Vec3 cam = mainCamera->Position();
    mainCamera->SetPosition({p.x + mainCameraOffsetX, p.y + mainCameraOffsetY, cam.z});
    if (!showEndgameMenu) PlaceHudOnCamera();
}

void SkaterControl::SetStandingPose() {
    currentFrame = 0;
    currentMoveType = MOVE_NONE;
    SetSkaterFrame(standingStillFrame);
    standingStill = true;
    currentTrick = TRICK_PUSH_OFF;
    UpdateSkaterFrames();
}

}  // namespace tl
