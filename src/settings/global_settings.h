// Game-wide constants and the state that outlives a scene.
//
// The engine destroys every scene object on a scene change, so anything one
// scene hands to the next lives here, as public statics read and written in
// place (GlobalSettings::levelSelectCurrentLocationNumber = 2).
//
// Sections:
//   1. table sizes and table types
//   2. GlobalState: every mutable member with its default (written once)
//   3. GlobalSettings: constants, constant tables, the names of the
//      mutable members, and the small queries
//
// Locations (1..4), levels (1..15) and races (1..30) count from 1; the
// tables are 0-based, so location L, level N sits at [L - 1][N - 1].
// Everything is touched from the main thread only.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/math.h"

namespace tl {

class SceneNode;
struct Camera;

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
template <typename T>
using GhostTrack = std::array<T, kMaxGhostFrames>;

// Screen corners for GlobalSettings::SetTransformRelativeToCorner.
enum GUICorner {
    CORNER_TOP_LEFT = 0,
    CORNER_TOP_RIGHT = 1,
    CORNER_BOTTOM_LEFT = 2,
    CORNER_BOTTOM_RIGHT = 3,
};

// --- 2. Mutable state and its defaults ------------------------------------

// The one place the defaults are written. GlobalSettings exposes each field
// under the same name; ResetAllToDefaults rebuilds this struct.
struct GlobalState {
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
    bool useSkater = false;       // skateboard instead of BMX
    int timesPlayed = 0;          // 0 after loading = fresh installation
    bool foundDataFile = false;   // preference file existed at start-up; not persisted

    // Level-select game (saved with guard hashes).
    float levelSelectCurrentScore = 0;         // run score, whole numbers
    int levelSelectLevelStartScore = 0;        // subtracted at the finish; stays 0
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

    // Filled by the level loader for every level built.
    std::vector<SceneNode*> boulderList;       // boulders, scooters, buggies, cars, birds
    std::vector<Vec3> boulderStartPositions;   // same order as boulderList
    std::vector<SceneNode*> pitchForkList;
    std::vector<SceneNode*> ghoulList;

    // Race ghost buffers, parallel arrays of records.
    bool playbackGhost = false;        // a recording was loaded for this race
    bool hasGhostRecording = false;    // false when the resource was missing
    int playbackGhostFrameCount = 0;   // next record to play
    float ghostNumberOfFrames = 0;     // records loaded
    float ghostFinishTimeLoaded = 0;   // time of the last record, s
    GhostTrack<Vec3> ghostPositions{};
    GhostTrack<Quat> ghostRotations{};
    GhostTrack<float> ghostTimeSlices{};  // s from the race start
    GhostTrack<int> ghostFrameIndex{};    // rider sheet frame
};

// --- 3. GlobalSettings ------------------------------------------------------

class GlobalSettings {
    static inline GlobalState state;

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
    static constexpr int ACHIEVE_TYPE_SHROOM = 8;  // never awarded

    // Screen classes.
    static constexpr int DEVICE_UNKNOWN = 0;
    static constexpr int DEVICE_NORMAL = 1;
    static constexpr int DEVICE_RETINA = 2;
    static constexpr int DEVICE_IPAD = 3;

    // Level cells holding these ids are markers, not ordinary tiles.
    static constexpr int checkpointTileID1 = 94;
    static constexpr int checkpointTileID2 = 97;
    static constexpr int finishTileID = 96;
    static constexpr int collectTokenID = 99;
    static constexpr int starTokenID = 100;
    static constexpr int arrowBoostID = 101;
    static constexpr int boulderTerrainSlowID = 102;
    static constexpr int boulderTerrain1ID = 103;
    static constexpr int boulderTerrain2ID = 104;
    static constexpr int boulderTerrain1ReplacementID = 1;  // tile left under a first-kind boulder
    static constexpr int flamingBarrelID = 110;
    static constexpr int pitchForkID = 111;
    static constexpr int campFireID = 113;
    static constexpr int ghoulID = 115;
    static constexpr int birdTileID = 117;
    static constexpr int flamingPipeID = 68;

    // Level score at or above which a finish earns the SCORE flag.
    static constexpr LevelGrid<int> levelScoresToBeat = {{
        {5000, 9000, 9000, 10000, 10000, 11000, 10000, 12000, 10000, 10000, 12000, 11000, 15000, 11000, 10000},
        {10000, 10000, 15000, 14000, 11000, 13000, 13000, 13000, 11000, 11000, 13000, 12000, 14000, 12000, 31000},
        {11000, 10000, 12000, 11000, 12000, 17000, 18000, 13000, 9000, 8500, 10000, 12000, 12000, 10000, 15000},
        {11000, 14000, 10000, 12000, 15000, 9000, 14000, 12000, 17000, 10000, 15000, 13000, 12000, 9000, 16000},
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
    static inline auto& gcAchievements = state.gcAchievements;

    // Current selection and mode.
    static inline auto& levelSelectCurrentLocationNumber = state.levelSelectCurrentLocationNumber;
    static inline auto& levelSelectCurrentLevelNumber = state.levelSelectCurrentLevelNumber;
    static inline auto& raceMode = state.raceMode;
    static inline auto& levelSelectMode = state.levelSelectMode;
    static inline auto& levelSelectAutoMode = state.levelSelectAutoMode;
    static inline auto& resetStartLevel = state.resetStartLevel;
    static inline auto& menuCurrentPanelNumber = state.menuCurrentPanelNumber;
    static inline auto& currentRacePageNumber = state.currentRacePageNumber;
    static inline auto& inGame = state.inGame;
    static inline auto& firstLoadApp = state.firstLoadApp;
    static inline auto& reachedTourEnd = state.reachedTourEnd;
    static inline auto& soundMenuMusic = state.soundMenuMusic;

    // Settings and store state.
    static inline auto& soundEnabled = state.soundEnabled;
    static inline auto& soundVolume = state.soundVolume;
    static inline auto& screamEnabled = state.screamEnabled;
    static inline auto& showControls = state.showControls;
    static inline auto& useSkater = state.useSkater;
    static inline auto& timesPlayed = state.timesPlayed;
    static inline auto& foundDataFile = state.foundDataFile;

    // Level-select game.
    static inline auto& levelSelectCurrentScore = state.levelSelectCurrentScore;
    static inline auto& levelSelectLevelStartScore = state.levelSelectLevelStartScore;
    static inline auto& levelSelectNumberOfLives = state.levelSelectNumberOfLives;
    static inline auto& levelSelectCurrentCheckpointXPos = state.levelSelectCurrentCheckpointXPos;
    static inline auto& levelSelectCurrentCheckpointYPos = state.levelSelectCurrentCheckpointYPos;
    static inline auto& levelSelectTokensCollectedLevel = state.levelSelectTokensCollectedLevel;
    static inline auto& levelSelectTokensCollectedTotal = state.levelSelectTokensCollectedTotal;
    static inline auto& levelSelectLastTokenCount = state.levelSelectLastTokenCount;
    static inline auto& levelSelectLevelSlamCount = state.levelSelectLevelSlamCount;
    static inline auto& levelSelectCurrentScoreHash = state.levelSelectCurrentScoreHash;
    static inline auto& levelSelectNumberOfLivesHash = state.levelSelectNumberOfLivesHash;

    // Progress tables.
    static inline auto& numberOfLevelsUnlocked = state.numberOfLevelsUnlocked;
    static inline auto& numberOfLevelsCompleted = state.numberOfLevelsCompleted;
    static inline auto& levelScores = state.levelScores;
    static inline auto& achievementValues = state.achievementValues;
    static inline auto& raceTimes = state.raceTimes;
    static inline auto& raceFlags = state.raceFlags;
    static inline auto& totalFlags = state.totalFlags;
    static inline auto& numberOfRacesUnlocked = state.numberOfRacesUnlocked;
    static inline auto& numberOfRacesCompleted = state.numberOfRacesCompleted;

    // Text and hash mirrors.
    static inline auto& levelScoresText = state.levelScoresText;
    static inline auto& levelScoresHash = state.levelScoresHash;
    static inline auto& achievementText = state.achievementText;
    static inline auto& achievementHash = state.achievementHash;
    static inline auto& raceTimesText = state.raceTimesText;
    static inline auto& raceTimesHash = state.raceTimesHash;
    static inline auto& raceFlagsText = state.raceFlagsText;
    static inline auto& raceFlagsHash = state.raceFlagsHash;

    // Object lists of the level being played.
    static inline auto& boulderList = state.boulderList;
    static inline auto& boulderStartPositions = state.boulderStartPositions;
    static inline auto& pitchForkList = state.pitchForkList;
    static inline auto& ghoulList = state.ghoulList;

    // Race ghost buffers.
    static inline auto& playbackGhost = state.playbackGhost;
    static inline auto& hasGhostRecording = state.hasGhostRecording;
    static inline auto& playbackGhostFrameCount = state.playbackGhostFrameCount;
    static inline auto& ghostNumberOfFrames = state.ghostNumberOfFrames;
    static inline auto& ghostFinishTimeLoaded = state.ghostFinishTimeLoaded;
    static inline auto& ghostPositions = state.ghostPositions;
    static inline auto& ghostRotations = state.ghostRotations;
    static inline auto& ghostTimeSlices = state.ghostTimeSlices;
    static inline auto& ghostFrameIndex = state.ghostFrameIndex;

    // Puts every mutable member back to its default, as at process start.
    // The game never calls it; tests and tools that run several games in
    // one process do. Scene nodes in the lists are forgotten, not freed.
    static void ResetAllToDefaults();

    // Display name of levelSelectCurrentLocationNumber, "NOT_SET" if none.
    static std::string GetLocationText();
    // Location whose scenery and tiles race levelNumber uses (1..4).
    static int GetRaceLocation(int levelNumber);
    // Best score of a level; 0 for a location or level out of range.
    static int GetHighScoreForLocationAndLevel(int locationNum, int levelNum);
    // Ignored for a location or level out of range.
    static void SetHighScoreForLocationAndLevel(int locationNum, int levelNum, int scoreVal);

    // --- Saved progress (user_data_persistence.cpp, progress_tables_persistence.cpp).
    // Every Save*, Set* and Display* operation flushes the preference store
    // before it returns; the counts only ever rise.

    // MD5 of the UTF-8 text as 32 lower-case hex digits.
    static std::string Md5Sum(const std::string& strToEncrypt);
    // Md5Sum of the text followed by the two guard salts (save_config.h).
    static std::string GuardHash(const std::string& valueText);

    static void LoadLevelSelectUserData();
    static void SaveLevelSelectUserData();
    static void SaveLevelSelectScore();
    static void SaveLevelSelectUserLives();
    static void AddLevelSelectSlamCount();
    static void ResetLevelSelectLevelValues();
    static void ResetLevelSelectGame();
    static void InitLevelSelectUserValues();  // first run; stores nothing

    static void SaveSoundSettings();
    static void SaveTimesPlayed();
    static void SaveMenuCurrentPanel(int panelNumber);
    static void SetReachedTourEnd();
    // True exactly once per installation.
    static bool DisplayCreditsOnFinish();
    static bool DisplayRaceCreditsOnFinish();

    static void SaveNumberOfLevelsUnlocked(int locationForLevel, int levelToUnlock);
    static void SaveNumberOfLevelsCompleted(int locationForLevel, int levelCompleted);
    static void SaveNumberOfRacesUnlocked(int raceUnlocked);
    static void SaveNumberOfRacesCompleted(int raceCompleted);

    // Raises the best score of a level; stores nothing.
    static void AddLevelScore(int locationNumber, int levelNumber, int scoreValue);
    static void LoadLevelScores();
    static void SaveLevelScores();
    static void LoadAchievements();
    static void SaveAchievements();
    static void LoadRaceTimes();  // 99999 s = no time yet
    static void SaveRaceTimes();
    static void LoadRaceFlags();  // also recomputes totalFlags
    static void SaveRaceFlags();

    // --- Achievements (achievements.cpp).
    // True when every bit of achievementType is set for the level.
    static bool HasAchievement(int locationNumber, int levelNumber, int achievementType);
    // Adds the bits; stores nothing (the finish saves with SaveAchievements).
    static void AddLevelAchievement(int locationNumber, int levelNumber, int achievementType);
    static int GetTotalNumberOfAchievementsForLocation(int locationNumber);  // 0..45
    static int GetTotalAchievementsPercentageForLocation(int locationNumber);  // 0..100
    static int GetTotalScore();  // sum of every best level score
    static bool IsLocationFinished(int locationNumber);
    static bool IsRacesFinished();
    // Reports the total score and every newly met achievement to the
    // game-services account, then saves gcAchievements. Nothing while
    // signed out.
    static void SynchAchievements();
    // Reports one achievement as complete; its gcAchievements entry becomes
    // 1 when the account confirms, on a later frame.
    static void AddGCAchievement(int achievementID);
    static void LoadGCAchievements();
    static void SaveGCAchievements();

    // Screen classes and corner placement (screen_placement.cpp).
    static int GetDeviceScreenWidth();  // DEVICE_RETINA or DEVICE_IPAD
    static bool IsRetinaAspect();
    static bool IsIpadAspect();
    static bool IsIphone5Aspect();
    static float GetMaxScreenDimension();  // pixels
    // Pins theTransform to a corner of theCamera's view, inset by the
    // paddings (world units of that camera despite the names); keeps its z.
    static void SetTransformRelativeToCorner(int theCorner, float xPaddingScreenPixels,
                                             float yPaddingScreenPixels, SceneNode* theTransform,
                                             Camera* theCamera);
};

}  // namespace tl
