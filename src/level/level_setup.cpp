// LevelSetup: preparing a load, reading the level text and the load itself.
#include "level/level_setup.h"

#include "level/level_text.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/scene.h"
#include "settings/game_session.h"

namespace tl {


Scene* LevelSetup::TheScene() const { return node ? node->GetScene() : nullptr; }

// Prefers the engine of the node's own scene and falls back to the current engine. The result is
// null only when neither exists, so callers test it.
ResourceLoader* LevelSetup::Resources() const {
    Scene* scene = TheScene();
    Engine* engine = scene && scene->GetEngine() ? scene->GetEngine() : Engine::Current();
    return engine ? &engine->resources : nullptr;
}

void LevelSetup::Initialise() {
    // boulderStartPositions runs parallel to boulderList, so the two are emptied together. With
    // addMovingObjects off, the obstacle lists are left untouched.
    if (addMovingObjects) {
        boulderList.clear();
        pitchForkList.clear();
        ghoulList.clear();
        boulderStartPositions.clear();
    }
    verts.clear();
    uvs.clear();
    tris.clear();
    verts.reserve(10000);
    uvs.reserve(10000);
    tris.reserve(20000);
    vertCount = 0;
    Scene* scene = TheScene();
    // The old mesh node must go before obj is overwritten below, while the pointer to it still
    // exists.
    if (obj && scene) scene->Destroy(obj);
    obj = scene ? scene->CreateNode("MapMesh") : nullptr;
    checkPoints.clear();
    finishPoints.clear();
}

// Level 0 is read as level 1. Location 2, level 3 gives "Levels/Location2/Level3"; in a race the
// location is ignored and the path is "RaceLevels/Level3". The mode comes from loading_, which
// LoadMap sets before calling here.
std::optional<LevelMap> LevelSetup::GetLevel(int locationNumberValue, int levelNumber) {
    if (levelNumber == 0) levelNumber = 1;
    std::string path = loading_.race
                           ? "RaceLevels/Level" + std::to_string(levelNumber)
                           : "Levels/Location" + std::to_string(locationNumberValue) + "/Level" +
                                 std::to_string(levelNumber);
    std::optional<std::string> text;
    // A blank custom text falls through to the normal resource even when useCustomLevel is set.
    if (useCustomLevel && !TrimLevelWhiteSpace(currentCustomLevel).empty()) {
        path = customLevelName;
        text = currentCustomLevel;
    } else if (ResourceLoader* resources = Resources()) {
        text = resources->LoadText(path);  // logs a missing resource itself
    }
    lastLoad.resource = path;
    if (!text) {
        lastLoad.error = path + ": level text not found";
        // LoadText has already logged a missing resource, so this logs only when there was no
        // loader to do it.
        if (!Resources()) Log(lastLoad.error);
        return std::nullopt;
    }
    LevelTextResult parsed = ParseLevelText(*text, path);
    if (!parsed.grid) {
        lastLoad.error = parsed.error;
        Log(parsed.error);
    }
    // A member of a local is not moved implicitly on return; without std::move the whole grid
    // would be copied.
    return std::move(parsed.grid);
}

// Builds the resource names from locationNumber, so LoadMap must set that first. A material that
// is not wired is skipped.
void LevelSetup::LoadTextures() {
    ResourceLoader* resources = Resources();
    if (!resources) return;
    if (tileMaterial) tileMaterial->mainTexture = resources->LoadTexture("location" + locationNumber + "_tiles_HD");
    if (backgroundMaterial)
        backgroundMaterial->mainTexture = resources->LoadTexture("location" + locationNumber + "_background");
}

bool LevelSetup::LoadMap(const RunRequest& run) {
    // Reset before anything else, because GetLevel writes the resource and error here and
    // NoteOutOfRange counts up from zero.
    lastLoad = LoadReport{};
    loading_ = run;
    const int location = run.location;
    const int level = run.level;
    locationNumber = std::to_string(location);
    Log("Location number being loaded here is:" + locationNumber);
    LoadTextures();
    checkPoints.clear();
    finishPoints.clear();
    tokenHash = {};
    tileWidth = GlobalSettings::tileWidth;
    tileHeight = GlobalSettings::tileHeight;

    Log("GETTING LEVEL at LOCATION:" + locationNumber + " LEVEL:" + std::to_string(level));
    std::optional<LevelMap> grid = GetLevel(location, level);
    // Moving the map out leaves the optional engaged, so the test of grid below still tells
    // success from failure. On failure the previous level's map and sizes are replaced before
    // returning.
    levelMap = grid ? std::move(*grid) : LevelMap{};
    tilesWide = levelMap.Columns();
    tilesHigh = levelMap.Rows();
    if (!grid) return false;

    for (int row = 0; row < tilesHigh; ++row)
        for (int col = 0; col < tilesWide; ++col) {
            int v = levelMap(row, col);
            // Both limits are themselves valid: 120 and -999 pass, 121 and -1000 are counted. The
            // value stays in levelMap unchanged.
            if (v > kHighestTileId || v < kLowestCellValue) NoteOutOfRange(col, row);
        }
    if (lastLoad.outOfRangeCells > 0)
        Log(lastLoad.resource + ": " + std::to_string(lastLoad.outOfRangeCells) +
            " cell(s) outside -999..120, first at column " + std::to_string(lastLoad.firstOutOfRangeColumn) +
            ", row " + std::to_string(lastLoad.firstOutOfRangeRow) + "; they get no tile");
    LoadSegments();
    return true;
}

void LevelSetup::NoteOutOfRange(int col, int row) {
    // The increment yields the old count, so only the first bad cell stores its position. LoadMap
    // scans row by row, which makes that the leftmost one in the topmost affected row.
    if (lastLoad.outOfRangeCells++ == 0) {
        lastLoad.firstOutOfRangeColumn = col;
        lastLoad.firstOutOfRangeRow = row;
    }
}

// Two bands of four strips; the remainder columns and an odd last row are
// left out of the scan (they still count for collision).
void LevelSetup::LoadSegments() {
    // Integer division drops the remainder: 103 columns and 25 rows give strips of 25 and bands of
    // 12, so columns 100 to 102 and row 24 are not scanned.
    const int stripWidth = tilesWide / 4;
    const int bandHeight = tilesHigh / 2;
    for (int band = 0; band < 2; ++band)
        for (int strip = 0; strip < 4; ++strip)
            LoadMapSegment(strip * stripWidth, band * bandHeight, (strip + 1) * stripWidth, (band + 1) * bandHeight);
}

}  // namespace tl
