// LevelSetup: the in-game scene's level loader. LoadMap reads the current
// level text into levelMap, draws it as at most eight mesh nodes (one per
// non-empty segment) and turns its special cells into objects copied from
// the scene's templates: tokens and stars (tokenHash), boost arrows,
// obstacles (boulderList and friends), fire objects,
// checkpoints and finish points.
//
// Files: level_setup.cpp (Initialise, GetLevel, LoadMap),
// level_segment.cpp (LoadMapSegment and the special cells),
// level_mesh.cpp (AddTile, BuildMesh).
#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "level/level_map.h"
#include "settings/tile_ids.h"
#include "platform/behaviour.h"
#include "platform/math.h"
#include "platform/mesh.h"

namespace tl {

class Scene;
class ResourceLoader;
class GlobalSettings;

class LevelSetup : public BehaviourOf<LevelSetup> {
public:
    LevelSetup() = default;

    // Scene-wired templates and materials (the in-game scene sets them).
    SceneNode* tokenLIFE = nullptr;
    std::string fastShader;            // given to the tile material
    SceneNode* boulderMaster = nullptr;
    SceneNode* skullBoulderMaster = nullptr;
    SceneNode* carMaster = nullptr;
    SceneNode* wheelMaster = nullptr;
    SceneNode* scooterMaster = nullptr;
    SceneNode* birdMaster = nullptr;
    SceneNode* flamingBarrelMaster = nullptr;
    SceneNode* buggyMaster = nullptr;
    SceneNode* arrowMaster = nullptr;
    SceneNode* starMaster = nullptr;
    SceneNode* pitchForkMaster = nullptr;
    SceneNode* ghoulMaster = nullptr;
    std::shared_ptr<Material> carRedMaterial, carBlackMaterial, carBlueMaterial;

    LevelMap levelMap;

    // Mesh builder buffers, rebuilt for each segment.
    std::vector<Vec3> verts;
    std::vector<Vec2> uvs;
    std::vector<int> tris;
    int vertCount = 0;
    SceneNode* obj = nullptr;  // the current mesh node

    std::shared_ptr<Material> tileMaterial;
    std::shared_ptr<Material> backgroundMaterial;
    std::vector<Vec2> checkPoints;   // (column, row), load order
    std::vector<Vec2> finishPoints;  // (column, row), load order
    bool addMovingObjects = true;    // false: no obstacles, no fire objects
    int carCount = 0;                // cars created; not reset between loads
    float tileWidth = 10;
    float tileHeight = 10;
    std::map<std::string, SceneNode*> tokenHash;  // "col_row" -> token or star
    std::string locationNumber;                   // decimal text; empty until a load
    int tilesWide = 0;
    int tilesHigh = 0;

    // The level's moving obstacles, emptied and refilled by every load; the
    // obstacle code walks them every frame. They die with the scene.
    std::vector<SceneNode*> boulderList;       // boulders, scooters, buggies, cars, birds
    std::vector<Vec3> boulderStartPositions;   // same order as boulderList
    std::vector<SceneNode*> pitchForkList;
    std::vector<SceneNode*> ghoulList;

    // A level text to load in place of the resource, for tools and tests:
    // used when useCustomLevel is set and the text is not blank.
    bool useCustomLevel = false;
    std::string currentCustomLevel;
    std::string customLevelName = "custom level";  // names it in messages

    // What the last load found that a level author should fix.
    struct LoadReport {
        std::string resource;          // the resource (or custom level name) read
        std::string error;             // why no grid was loaded; empty on success
        int outOfRangeCells = 0;       // values above 120 or below -999
        int firstOutOfRangeColumn = -1, firstOutOfRangeRow = -1;
        int meshNodes = 0;             // mesh nodes built
    };
    LoadReport lastLoad;

    // Prepares a fresh load; once at the scene's set-up.
    void Initialise();
    void SetUpScene() override { Initialise(); }
    // Loads GlobalSettings' current location and level and builds it all.
    // False when the level gave no grid: levelMap is then empty, nothing
    // was built and the reason was logged (the run must not start).
    bool LoadMap();
    // Reads and parses one level text; none (and one log line) when it is
    // missing or malformed.
    std::optional<LevelMap> GetLevel(int locationNumberValue, int levelNumber);
    // Loads columns [tileXStart, tileXEnd) of rows [tileYStart, tileYEnd).
    void LoadMapSegment(int tileXStart, int tileYStart, int tileXEnd, int tileYEnd);
    // Appends one quad with top-left corner pos showing tileIndex's picture.
    void AddTile(Vec3 pos, float width, float height, int tileIndex, float inset = kAtlasInset);
    // Under the fill of the lowest drawn row, the same earth reaching far
    // down, so a tall window never sees below the level.
    void AddEarthBelow(int row, int tileXStart, int tileXEnd);
    // Turns the buffers into a mesh on a new node stored in obj.
    void BuildMesh();

    // The three copying helpers of the mesh builder.
    static std::vector<Vec3> CopyVerts(const std::vector<Vec3>& v) { return v; }
    static std::vector<Vec2> CopyUvs(const std::vector<Vec2>& v) { return v; }
    static std::vector<int> CopyTris(const std::vector<int>& v) { return v; }

    // The id drawn in place of an obstacle cell holding 104.
    static constexpr int boulderTerrain2ReplacementID = kTileBoulderGround;
    // Atlas addressing: 11 x 11 pictures, each 1/K of the texture.
    static constexpr int kAtlasColumns = 11;
    static constexpr float kAtlasK = 11.130435f;
    static constexpr float kAtlasInset = 0.003f;
    // Highest id with a picture and a tile; larger values are not drawn.
    static constexpr int kHighestTileId = kTileHighest;
    static constexpr int kLowestCellValue = -999;

    // The game's shared state: the current location, level and mode.
    GlobalSettings& Globals() const;

private:
    Scene* TheScene() const;
    ResourceLoader* Resources() const;
    void LoadTextures();
    void LoadSegments();
    void NoteOutOfRange(int col, int row);
    // Special cells (level_segment.cpp): true when the id was handled.
    bool HandleSpecialCell(int id, int col, int row, Vec3 corner, Vec3 anchor, int location);
    SceneNode* CopyTemplate(SceneNode* master, Vec3 position);
    void AddCar(SceneNode* car, int location);
};

}  // namespace tl
