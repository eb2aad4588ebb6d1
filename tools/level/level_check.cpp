/*
 * Loads a level through LevelSetup in an engine of its own and reports what it contains and what
 * is wrong with it. InspectLevelFile tells level source from plain level text, compiles the
 * former, and passes grid text to InspectLevel. That parses the text, loads it, and lets the
 * counting and checking helpers read the loaded map, each adding to one shared LevelInspection.
 * Text that fails to compile or parse comes back early with its error as the one problem. ToJson
 * and ToText then render the result.
 */
#include "level_check.h"

#include <algorithm>
#include <map>

#include "level/level_setup.h"
#include "level_source.h"
#include "level/level_text.h"
#include "level/tile_variants.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/printable_text.h"
#include "scenes/ingame_templates.h"
#include "settings/game_session.h"

namespace tl {
namespace {

constexpr size_t kListedCellsMax = 10;  // unknown-id cells listed one by one

std::string Cell(int col, int row) { return "column " + std::to_string(col) + ", row " + std::to_string(row); }

// Whether a tile (after the location swap) holds a probe dropped onto it.
bool HasGround(int id, int location) {
    // Null means no tile answers the id in this location, which counts as no ground.
    auto tile = MakeTileAnswering(id, location);
    if (!tile) return false;
    Scene scene;
    SceneNode* probe = scene.CreateNode("probe");
    // The first hit decides, so a tile that holds the probe at just one side still counts as
    // ground.
    for (float x : {-3.0f, 0.0f, 3.0f}) {  // left, middle and right of the cell
        probe->SetPosition({x, 0, 0});
        if (tile->CheckCollision(*probe, *probe, true)) return true;
    }
    return false;
}

void CheckStart(const LevelMap& map, int location, LevelInspection& out) {
    if (!map.Contains(kStartRow, kStartColumn)) {
        out.problems.push_back("the start cell (" + Cell(kStartColumn, kStartRow) + ") is outside the grid");
        return;
    }
    // Walks down from the start cell itself to the bottom row. The first tile that holds the probe
    // settles it, however far below the start it lies.
    for (int row = kStartRow; row < map.Rows(); ++row) {
        int id = map(row, kStartColumn);
        if (id > 0 && HasGround(id, location)) return;
    }
    out.problems.push_back("the start cell (" + Cell(kStartColumn, kStartRow) + ") has no ground under it");
}

// Column ranges "4-9, 12" from a sorted list of columns.
std::string Ranges(const std::vector<int>& cols) {
    // Joins neighbours that differ by exactly 1: {4, 5, 6, 9} takes j to index 2 for "4-6",
    // resumes at index 3 and adds ", 9".
    std::string s;
    for (size_t i = 0; i < cols.size();) {
        size_t j = i;
        while (j + 1 < cols.size() && cols[j + 1] == cols[j] + 1) ++j;
        if (!s.empty()) s += ", ";
        s += std::to_string(cols[i]) + (j > i ? "-" + std::to_string(cols[j]) : "");
        i = j + 1;
    }
    return s;
}

// A column where nothing holds a falling rider is either a pit with a floor
// (a tile in the last scanned row: the rider lands there and slams, as the
// author meant) or a hole down to the bottom of the map, which is a fault.
void CheckBottomlessColumns(const LevelMap& map, int location, LevelInspection& out) {
    std::map<int, bool> ground;  // tile id -> holds a rider
    // Last row of the last whole pair: 16 rows give 15 and 15 rows give 13. Fewer than two rows
    // give -1, which the floorRow >= 0 test below catches.
    const int floorRow = map.Rows() / 2 * 2 - 1;
    std::vector<int> open;
    bool inPit = false;
    for (int col = 0; col < map.Columns(); ++col) {
        bool caught = false;
        for (int row = 0; row < map.Rows() && !caught; ++row) {
            int id = map(row, col);
            if (id <= 0) continue;
            auto it = ground.find(id);
            // HasGround builds a scene for each call, so its answer is kept per id and reused
            // across the map.
            if (it == ground.end()) it = ground.emplace(id, HasGround(id, location)).first;
            caught = it->second;
        }
        const bool floored = !caught && floorRow >= 0 && map(floorRow, col) > 0;
        // Counts stretches, not columns: floored columns 4, 5, 6 and 9 make two pits. A caught or
        // open column between them ends the first.
        if (floored && !inPit) ++out.pits;
        inPit = floored;
        if (!caught && !floored) open.push_back(col);
    }
    if (!open.empty())
        out.problems.push_back("nothing catches a falling rider in column(s) " + Ranges(open) +
                               " and no floor closes them: a rider there falls off the bottom of the map");
}

void CheckUnknownIds(const LevelMap& map, LevelInspection& out) {
    size_t found = 0;
    for (int row = 0; row < map.Rows(); ++row)
        for (int col = 0; col < map.Columns(); ++col) {
            int v = map(row, col);
            if (v <= LevelSetup::kHighestTileId && v >= LevelSetup::kLowestCellValue) continue;
            // The count goes on past the limit so that the closing line can give the rest: 13 bad
            // cells list 10 and report 3 more.
            if (++found <= kListedCellsMax)
                out.problems.push_back(Cell(col, row) + ": " + std::to_string(v) + " is not a tile id (1..120)");
        }
    if (found > kListedCellsMax)
        out.problems.push_back(std::to_string(found - kListedCellsMax) + " more cells with unknown ids");
}

// Non-empty cells right of the last strip or below the last band.
void CheckSegmentEdges(const LevelMap& map, LevelInspection& out) {
    // Integer division rounds down to whole strips of 4 columns and bands of 2 rows: a 30 x 15 map
    // is scanned as 28 x 14.
    const int scannedCols = map.Columns() / 4 * 4, scannedRows = map.Rows() / 2 * 2;
    int lostCols = 0, lostRow = 0;
    for (int row = 0; row < map.Rows(); ++row)
        for (int col = 0; col < map.Columns(); ++col) {
            if (map(row, col) <= 0) continue;
            // A cell beyond both limits is counted with the columns alone, so the two messages
            // never report it twice.
            if (col >= scannedCols) ++lostCols;
            else if (row >= scannedRows) ++lostRow;
        }
    if (lostCols > 0)
        out.problems.push_back(std::to_string(lostCols) + " non-empty cell(s) in columns " + std::to_string(scannedCols) +
                               " and beyond are never drawn or scanned (the width is not a multiple of 4)");
    if (lostRow > 0)
        out.problems.push_back(std::to_string(lostRow) + " non-empty cell(s) in row " + std::to_string(scannedRows) +
                               " are never drawn or scanned (the height is odd)");
}

void CountScannedCells(const LevelMap& map, int location, LevelInspection& out) {
    const int scannedCols = map.Columns() / 4 * 4, scannedRows = map.Rows() / 2 * 2;
    for (int row = 0; row < scannedRows; ++row)
        for (int col = 0; col < scannedCols; ++col) {
            int id = map(row, col);
            if (id == GlobalSettings::arrowBoostID) ++out.arrows;
            // Barrels count as fires in each location, camp fires just in location 1 and flaming
            // pipes just in location 3.
            bool fire = id == GlobalSettings::flamingBarrelID || (id == GlobalSettings::campFireID && location == 1) ||
                        (id == GlobalSettings::flamingPipeID && location == 3);
            if (fire) ++out.fires;
        }
}

}  // namespace

int LocationFromPath(std::string_view path) {
    // The last "LocationL" folder in the path, L one digit from 1 to 4.
    constexpr std::string_view kFolder = "Location";
    // Searches backwards, so the innermost matching folder wins. The stop at 0 is needed because
    // at - 1 would wrap to the largest size_t and start the search from the end again, without
    // end.
    for (size_t at = path.rfind(kFolder); at != std::string_view::npos;
         at = at == 0 ? std::string_view::npos : path.rfind(kFolder, at - 1)) {
        const size_t digit = at + kFolder.size();
        // The separator after the digit is required: "Location2/a.txt" gives 2, while
        // "Location12/a.txt" and a path ending in "Location2" don't match.
        if (digit + 1 < path.size() && path[digit] >= '1' && path[digit] <= '4' &&
            (path[digit + 1] == '/' || path[digit + 1] == '\\'))
            return path[digit] - '0';
    }
    return 0;
}

LevelInspection InspectLevel(std::string_view text, std::string_view name, int location) {
    LevelInspection out;
    out.location = location;
    LevelTextResult parsed = ParseLevelText(text, name);
    if (!parsed.grid) {
        out.problems.push_back(parsed.error);
        return out;
    }
    out.loadable = true;

    // A game of its own: the load sets the session's selection and lists,
    // and both go with the engine.
    Engine engine;
    engine.logSink = [](std::string_view) {};  // the loader's chatter
    // The selection goes in before LoadMap, whose run request is taken from this same object.
    GlobalSettings& gs = Globals(engine);
    gs.levelSelectCurrentLocationNumber = location;
    gs.levelSelectCurrentLevelNumber = 1;
    gs.raceMode = false;
    Scene& scene = engine.CurrentScene();
    IngameTemplates templates = BuildIngameTemplates(scene);
    LevelSetup& ls = scene.CreateNode("LevelSetup")->AddBehaviour<LevelSetup>();
    WireLevelSetupTemplates(ls, templates);
    ls.tileMaterial = std::make_shared<Material>();
    ls.useCustomLevel = true;
    ls.currentCustomLevel = std::string(text);
    ls.customLevelName = std::string(name);
    ls.Initialise();
    ls.LoadMap(gs.CurrentRunRequest());

    out.width = ls.tilesWide;
    out.height = ls.tilesHigh;
    // The conditional picks which counter to raise: nodes named "starMaster" count as stars, the
    // rest as tokens.
    for (const auto& [key, n] : ls.tokenHash) (n->name == "starMaster" ? out.stars : out.tokens) += 1;
    out.checkpoints = static_cast<int>(ls.checkPoints.size());
    out.finishes = static_cast<int>(ls.finishPoints.size());
    out.obstacles = static_cast<int>(ls.boulderList.size() + ls.pitchForkList.size() + ls.ghoulList.size());
    out.meshNodes = ls.lastLoad.meshNodes;
    // These read the map held by LevelSetup after the load, not the grid parsed above.
    CountScannedCells(ls.levelMap, location, out);
    CheckUnknownIds(ls.levelMap, out);
    CheckSegmentEdges(ls.levelMap, out);
    CheckStart(ls.levelMap, location, out);
    CheckBottomlessColumns(ls.levelMap, location, out);
    if (out.finishes == 0) out.problems.push_back("no finish cell (96) is scanned: the level cannot be finished");
    return out;
}

bool IsLevelSource(std::string_view text) {
    size_t at = 0;
    while (at < text.size()) {
        // A last line without a newline makes find return npos; min turns that into the text's
        // end, and at = end + 1 then stops the loop.
        const size_t end = std::min(text.find('\n', at), text.size());
        const std::string_view line = text.substr(at, end - at);
        const size_t first = line.find_first_not_of(" \t\r");
        // The first line that is neither blank nor a # comment decides, and the space after the
        // keyword is part of the test: "level one" is source, a bare "level" is not.
        if (first != std::string_view::npos && line[first] != '#')
            return line.substr(first, 6) == "level " || line.substr(first, 5) == "race ";
        at = end + 1;
    }
    return false;
}

LevelInspection InspectLevelFile(std::string_view text, std::string_view name, int location) {
    if (!IsLevelSource(text)) {
        // Location 0 means the caller doesn't know it. Plain text then takes it from the path, or
        // 1 if the path has none; source takes it from the compiled level. A location passed in
        // wins over both.
        if (location == 0) location = LocationFromPath(name);
        return InspectLevel(text, name, location == 0 ? 1 : location);
    }
    const levelc::CompiledLevel compiled = levelc::CompileLevelSource(std::string(text), std::string(name));
    if (!compiled.Ok()) {
        LevelInspection out;
        out.fromSource = true;
        // A failed compile gives no location to use, so the path is tried here, and max turns its
        // 0 for "not found" into 1.
        out.location = location == 0 ? std::max(1, LocationFromPath(name)) : location;
        out.problems.push_back(compiled.error);
        return out;
    }
    if (location == 0) location = compiled.location;
    // The compiled map is written back out as level text, so both kinds of input pass through the
    // same load and checks.
    LevelInspection out = InspectLevel(levelc::LevelText(compiled.map), name, location);
    out.fromSource = true;
    return out;
}

namespace {
std::vector<std::string> Printable(const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& line : lines) out.push_back(PrintableText(line));
    return out;
}
}  // namespace

// Problems are stored raw and made printable on output, here and in ToText.
nlohmann::json LevelInspection::ToJson() const {
    return {{"loadable", loadable}, {"source", fromSource},     {"location", location},     {"width", width},
            {"height", height},     {"tokens", tokens},         {"stars", stars},
            {"arrows", arrows},     {"checkpoints", checkpoints}, {"finishes", finishes},
            {"obstacles", obstacles}, {"fires", fires},         {"pits", pits},         {"meshNodes", meshNodes},
            {"problems", Printable(problems)}};
}

std::string LevelInspection::ToText(std::string_view name) const {
    std::string s = PrintableText(name);
    // Without a load there are no counts to show, so just the first problem follows the heading.
    if (!loadable)
        return s + (fromSource ? ": a level source that does not compile\n  " : ": does not load\n  ") +
               (problems.empty() ? "" : PrintableText(problems.front())) + "\n";
    if (fromSource) s += " (a level source, compiled as the build does)";
    s += ": " + std::to_string(width) + " x " + std::to_string(height) + " (location " + std::to_string(location) +
         ")\n";
    s += "  tokens " + std::to_string(tokens) + ", stars " + std::to_string(stars) + ", arrows " +
         std::to_string(arrows) + ", checkpoints " + std::to_string(checkpoints) + ", finishes " +
         std::to_string(finishes) + ", obstacles " + std::to_string(obstacles) + ", fires " + std::to_string(fires) +
         ", pits " + std::to_string(pits) + "\n";
    if (problems.empty()) return s + "  no problems\n";
    for (const std::string& p : problems) s += "  problem: " + PrintableText(p) + "\n";
    return s;
}

}  // namespace tl
