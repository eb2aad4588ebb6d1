// Game-wide constants and the state that outlives a scene.
//
// The engine destroys every scene object on a scene change, so anything one
// scene hands to the next lives in the game's GlobalSettings, owned by its
// GameSession (game_session.h) and read and written in place:
//   gs.levelSelectCurrentLocationNumber = 2;
// Constants are static: GlobalSettings::SCENE_INGAME.
//
// Sections:
//   1. table sizes and table types
//   2. GlobalSettings: constants and constant tables, then the mutable
//      members with their defaults, then the operations
//
// Locations (1..4), levels (1..15) and races (1..30) count from 1; the
// tables are 0-based, so location L, level N sits at [L - 1][N - 1].
// Everything is touched from the main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math.h"
#include "settings/run_request.h"
#include "settings/tile_ids.h"

namespace tl {

class SceneNode;
struct Camera;
class PrefStore;
class GameServicesAccount;
struct ScreenSize;

// --- 1. Table sizes -------------------------------------------------------

inline constexpr int kNumberOfLocations = 4;
inline constexpr int kLevelsPerLocation = 15;
inline constexpr int kNumberOfRaces = 30;
inline constexpr int kNumberOfGCAchievements = 13;
inline constexpr int kMaxGhostFrames = 20000;  // longest ghost recording, in records

template <typename T>
using LevelGrid = std::array<std::array<T, kLevelsPerLocation>, kNumberOfLocations>;
template <typename T>
using RaceTable = std::array<T, kNumberOfRaces>;

// Screen corners for GlobalSettings::SetTransformRelativeToCorner.
enum GUICorner {
    CORNER_TOP_LEFT = 0,
    CORNER_TOP_RIGHT = 1,
    CORNER_BOTTOM_LEFT = 2,
    CORNER_BOTTOM_RIGHT = 3,
};

// --- 2. GlobalSettings ------------------------------------------------------

class GlobalSettings {
public:
    // Counts and sizes.
    static constexpr int numberOfLocations = kNumberOfLocations;
    static constexpr int numberOfLevelsPerLocation = kLevelsPerLocation;
    static constexpr int numberOfRaces = kNumberOfRaces;
    static constexpr int numberOfIngameAchievements = 3;  // score, no slam, all tokens
    static constexpr int initNumberOfLives = 5;
    static constexpr float tileWidth = 10;     // world units
    static constexpr float tileHeight = 10;
    static constexpr float skaterWidth = 10;   // rider bounding box, world units
    static constexpr float skaterHeight = 10;
    static constexpr int racePanelNumber = 5;  // carousel panel of the race mode

    // Scene numbers, in build order.
    static constexpr int SCENE_START = 0;
    static constexpr int SCENE_INGAME = 1;
    static constexpr int SCENE_ENDGAME = 2;  // end-of-tour credits
    static constexpr int SCENE_MENU_A = 3;   // main menu
    static constexpr int SCENE_MENU_B = 4;   // level and race menu

    // Level flag bits, OR-ed into achievementValues.
    static constexpr int ACHIEVE_TYPE_NONE = 0;
    static constexpr int ACHIEVE_TYPE_TOKENS = 1;  // all tokens collected
    static constexpr int ACHIEVE_TYPE_SCORE = 2;   // score target reached
    static constexpr int ACHIEVE_TYPE_LIVES = 4;   // finished without a slam

    // Screen classes.
    static constexpr int DEVICE_UNKNOWN = 0;
    static constexpr int DEVICE_NORMAL = 1;
    static constexpr int DEVICE_RETINA = 2;
    static constexpr int DEVICE_IPAD = 3;

    // Level cells holding these ids are markers, not ordinary tiles.
    static constexpr int checkpointTileID1 = kTileCheckpoint;
    static constexpr int checkpointTileID2 = kTileCheckpoint2;
    static constexpr int finishTileID = kTileFinish;
    static constexpr int collectTokenID = kTileToken;
    static constexpr int starTokenID = kTileStar;
    static constexpr int arrowBoostID = kTileBoostArrow;
    static constexpr int boulderTerrainSlowID = kTileSlowBoulder;
    static constexpr int boulderTerrain1ID = kTileBoulder;
    static constexpr int boulderTerrain2ID = kTileBigBoulder;
    static constexpr int boulderTerrain1ReplacementID = kTileGround;  // tile left under a first-kind boulder
    static constexpr int flamingBarrelID = kTileFlamingBarrel;
    static constexpr int pitchForkID = kTilePitchFork;
    static constexpr int campFireID = kTileCampFire;
    static constexpr int ghoulID = kTileGhoul;
    static constexpr int birdTileID = kTileBird;
    static constexpr int flamingPipeID = kTileFlamingPipe;

    // Level score at or above which a finish earns the SCORE flag.
    static constexpr LevelGrid<int> levelScoresToBeat = {{
        {300, 4000, 9000, 10000, 8000, 11000, 10000, 12000, 10000, 10000, 11000, 11000, 15000, 9000, 10000},
        {10000, 7000, 7000, 6500, 7500, 7500, 12000, 7000, 8000, 11000, 13000, 12000, 14000, 12000, 10000},
        {3000, 10000, 12000, 11000, 12000, 17000, 12000, 13000, 9000, 8500, 10000, 12000, 12000, 10000, 14000},
        {11000, 4500, 9000, 12000, 15000, 9000, 14000, 5000, 17000, 10000, 15000, 13000, 12000, 9000, 16000},
    }};

    // Winning margin over the ghost, s, that earns three flags (half of it two).
    static constexpr RaceTable<float> raceTimesToBeat = {
        1.0f, 1.0f, 1.0f, 1.0f, 0.8f, 0.9f, 0.9f, 0.8f, 0.9f, 0.9f,
        1.0f, 1.0f, 1.0f, 0.8f, 1.0f, 0.8f, 0.7f, 0.9f, 0.6f, 0.9f,
        0.6f, 0.6f, 0.5f, 0.5f, 0.4f, 0.8f, 0.9f, 0.5f, 0.3f, 0.3f,
    };

    // Game-services achievements: indices into gcAchievements.
    static constexpr int GC_ACHIEVE_TRAINING_WHEELS = 0;
    static constexpr int GC_ACHIEVE_FINISH_FOREST = 1;
    static constexpr int GC_ACHIEVE_PERFECT_FOREST = 2;
    static constexpr int GC_ACHIEVE_FINISH_MIAMI = 3;
    static constexpr int GC_ACHIEVE_PERFECT_MIAMI = 4;
    static constexpr int GC_ACHIEVE_FINISH_OILING = 5;
    static constexpr int GC_ACHIEVE_PERFECT_OILING = 6;
    static constexpr int GC_ACHIEVE_FINISH_HELL = 7;
    static constexpr int GC_ACHIEVE_PERFECT_HELL = 8;
    static constexpr int GC_ACHIEVE_FINISH_ALL = 9;
    static constexpr int GC_ACHIEVE_PERFECT_ALL = 10;
    static constexpr int GC_ACHIEVE_FINISH_RACE = 11;
    static constexpr int GC_ACHIEVE_PERFECT_RACE = 12;
    static inline const std::array<std::string, kNumberOfGCAchievements> gcAchievementDescriptions = {
        "Training Wheels",     "Finish Forest Hump",  "Perfect Forest Hump",  "Finish Miami Slice",
        "Perfect Miami Slice", "Finish Oiling Point", "Perfect Oiling Point", "Finished Hell Hole",
        "Perfect Hell Hole",   "Finish All Levels",   "Perfect All Levels",   "Win All Races",
        "Perfect All Races",
    };

    // The state of one game, every member at its default. The session
    // that owns it hands it the store, the account and the screen.
    GlobalSettings(PrefStore& prefs, GameServicesAccount& account, const ScreenSize& screen);
    GlobalSettings(const GlobalSettings&) = delete;
    GlobalSettings& operator=(const GlobalSettings&) = delete;

    // --- Mutable state, read and written in place -------------------------
    // Game-services achievements: 1 once the account confirmed entry i.
    std::array<int, kNumberOfGCAchievements> gcAchievements{};

    // Current selection and mode (menus write, the in-game scene reads).
    int levelSelectCurrentLocationNumber = 3;  // 1..4; first-run init makes it 1
    int levelSelectCurrentLevelNumber = 1;     // level 1..15, or race 1..30 in race mode
    bool raceMode = false;                     // racing the ghost
    bool levelSelectMode = true;               // lives, carried score, checkpoints
    bool levelSelectAutoMode = true;           // two-button auto controls
    int resetStartLevel = 1;                   // last level chosen in the level menu
    int menuCurrentPanelNumber = 1;            // main menu carousel: 1..4 locations, 5 races
    int currentRacePageNumber = 1;             // race menu page 1 or 2
    bool inGame = false;                       // the in-game scene has started once
    bool firstLoadApp = true;                  // main menu not yet started in this process
    bool reachedTourEnd = false;               // level 5 of the last location finished once
    SceneNode* soundMenuMusic = nullptr;       // menu music node kept across menu scenes

    // Settings and store state.
    bool soundEnabled = true;
    float soundVolume = 95;       // percent; sources play at soundVolume / 100
    bool screamEnabled = true;    // rider screams on a slam; not persisted
    bool showControls = true;     // on-screen control graphics
    bool raceAgainstOwnBest = false;  // races ride against the player's own best run
    bool showGhostGap = false;        // the race HUD shows the gap to the ghost
    bool useSkater = false;       // skateboard instead of BMX
    int timesPlayed = 0;          // 0 after loading = fresh installation
    bool foundDataFile = false;   // preference file existed at start-up; not persisted

    // Level-select game (saved with guard hashes).
    float levelSelectCurrentScore = 0;         // run score, whole numbers
    int levelSelectNumberOfLives = 5;
    float levelSelectCurrentCheckpointXPos = 0;  // world units
    float levelSelectCurrentCheckpointYPos = 0;  // world units
    int levelSelectTokensCollectedLevel = 0;
    int levelSelectTokensCollectedTotal = 0;
    int levelSelectLastTokenCount = 0;         // tokens of the level just finished
    int levelSelectLevelSlamCount = 0;
    std::string levelSelectCurrentScoreHash;
    std::string levelSelectNumberOfLivesHash;

    // Progress tables.
    std::array<int, kNumberOfLocations> numberOfLevelsUnlocked{};   // 0 = location locked
    std::array<int, kNumberOfLocations> numberOfLevelsCompleted{};  // highest level finished
    LevelGrid<int> levelScores{};        // best level score
    LevelGrid<int> achievementValues{};  // OR of ACHIEVE_TYPE_* bits
    RaceTable<float> raceTimes{};        // best time, s; 99999 after loading = none yet
    RaceTable<int> raceFlags{};          // 0..3 per race
    int totalFlags = 0;                  // sum of raceFlags
    int numberOfRacesUnlocked = 1;
    int numberOfRacesCompleted = 0;

    // Text and hash of the last category saved or loaded.
    std::string levelScoresText, levelScoresHash;
    std::string achievementText, achievementHash;
    std::string raceTimesText, raceTimesHash;
    std::string raceFlagsText, raceFlagsHash;

    // The run the selection asks for, as the level loader takes it.
    RunRequest CurrentRunRequest() const {
        return {levelSelectCurrentLocationNumber, levelSelectCurrentLevelNumber, raceMode, levelSelectMode};
    }
    // A request for level 0 loads level 1; in the level-select game the
    // selection then becomes level 1 of the first location.
    void TakeRunRequest(const RunRequest& run) {
        if (run.level != 0 || !run.levelSelect) return;
        levelSelectCurrentLevelNumber = 1;
        levelSelectCurrentLocationNumber = 1;
    }

    // Display name of levelSelectCurrentLocationNumber, "NOT_SET" if none.
    std::string GetLocationText();
    // Location whose scenery and tiles race levelNumber uses (1..4).
    static int GetRaceLocation(int levelNumber);
    // Best score of a level; 0 for a location or level out of range.
    int GetHighScoreForLocationAndLevel(int locationNum, int levelNum);
    // Ignored for a location or level out of range.
    void SetHighScoreForLocationAndLevel(int locationNum, int levelNum, int scoreVal);

    // --- Saved progress (user_data_persistence.cpp, progress_tables_persistence.cpp).
    // Every Save*, Set* and Display* operation flushes the preference store
    // before it returns; the counts only ever rise.

    // MD5 of the UTF-8 text as 32 lower-case hex digits.
    static std::string Md5Sum(const std::string& strToEncrypt);
    // Md5Sum of the text followed by the two guard salts (save_config.h).
    static std::string GuardHash(const std::string& valueText);

    void LoadLevelSelectUserData();
    void SaveLevelSelectUserData();
    void SaveLevelSelectScore();
    void SaveLevelSelectUserLives();
    void AddLevelSelectSlamCount();
    void ResetLevelSelectLevelValues();
    void ResetLevelSelectGame();
    void InitLevelSelectUserValues();  // first run; stores nothing

    void SaveSoundSettings();
    void SaveTimesPlayed();
    void SaveMenuCurrentPanel(int panelNumber);
    void SetReachedTourEnd();
    // True exactly once per installation.
    bool DisplayCreditsOnFinish();
    bool DisplayRaceCreditsOnFinish();
    // Whether the end-of-tour credits (levels or races) have come once.
    bool TourRidden();

    void SaveNumberOfLevelsUnlocked(int locationForLevel, int levelToUnlock);
    void SaveNumberOfLevelsCompleted(int locationForLevel, int levelCompleted);
    void SaveNumberOfRacesUnlocked(int raceUnlocked);
    void SaveNumberOfRacesCompleted(int raceCompleted);

    // Raises the best score of a level; stores nothing.
    void AddLevelScore(int locationNumber, int levelNumber, int scoreValue);
    void LoadLevelScores();
    void SaveLevelScores();
    void LoadAchievements();
    void SaveAchievements();
    void LoadRaceTimes();  // 99999 s = no time yet
    void SaveRaceTimes();
    void LoadRaceFlags();  // also recomputes totalFlags
    void SaveRaceFlags();

    // --- Achievements (achievements.cpp).
    // True when every bit of achievementType is set for the level.
    bool HasAchievement(int locationNumber, int levelNumber, int achievementType);
    // Adds the bits; stores nothing (the finish saves with SaveAchievements).
    void AddLevelAchievement(int locationNumber, int levelNumber, int achievementType);
    int GetTotalNumberOfAchievementsForLocation(int locationNumber);  // 0..45
    int GetTotalAchievementsPercentageForLocation(int locationNumber);  // 0..100
    int GetTotalScore();  // sum of every best level score
    bool IsLocationFinished(int locationNumber);
    bool IsRacesFinished();
    // Reports the total score and every newly met achievement to the
    // game-services account, then saves gcAchievements. Nothing while
    // signed out.
    void SynchAchievements();
    // Reports one achievement as complete; its gcAchievements entry becomes
    // 1 when the account confirms, on a later frame.
    void AddGCAchievement(int achievementID);
    void LoadGCAchievements();
    void SaveGCAchievements();

    // Screen classes and corner placement (screen_placement.cpp).
    int GetDeviceScreenWidth();  // DEVICE_RETINA or DEVICE_IPAD
    bool IsRetinaAspect();
    bool IsIpadAspect();
    bool IsIphone5Aspect();
    float GetMaxScreenDimension();  // pixels
    // Pins theTransform to a corner of theCamera's view, inset by the
    // paddings (world units of that camera despite the names); keeps its z.
    void SetTransformRelativeToCorner(int theCorner, float xPaddingScreenPixels,
                                             float yPaddingScreenPixels, SceneNode* theTransform,
                                             Camera* theCamera);

private:
    PrefStore& prefs_;
    GameServicesAccount& account_;
    const ScreenSize& screen_;
};

// The on/off preferences kept in the save, each beside the key it is saved
// under (1 on, 0 off): loading and saving walk this table, so a new saved
// switch is its field above and a row here.
struct SavedSwitch {
    const char* key;
    bool GlobalSettings::*field;
};
inline constexpr SavedSwitch kSavedSwitches[] = {
    {"LEVEL_SELECT_AUTO_MODE", &GlobalSettings::levelSelectAutoMode},
    {"SHOW_CONTROLS", &GlobalSettings::showControls},
    {"SOUND_ENABLED", &GlobalSettings::soundEnabled},
    {"USE_SKATER", &GlobalSettings::useSkater},
    {"RACE_OWN_BEST", &GlobalSettings::raceAgainstOwnBest},
    {"SHOW_GHOST_GAP", &GlobalSettings::showGhostGap},
};

constexpr const char* SavedSwitchKey(bool GlobalSettings::*field) {
    for (const SavedSwitch& flag : kSavedSwitches)
        if (flag.field == field) return flag.key;
    return nullptr;
}

}  // namespace tl
