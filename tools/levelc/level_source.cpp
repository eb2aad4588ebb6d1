// The level source compiler: pieces lay columns left to right from the
// start, at row 1; objects are placed once every column is laid.
//
// Sections: ids - the compiler's state - pieces - objects - compile - text.
#include "level_source.h"

#include <charconv>
#include <functional>
#include <map>
#include <sstream>

#include "settings/tile_ids.h"
#include "level/level_text.h"
#include "platform/printable_text.h"
#include "settings/global_settings.h"

namespace levelc {
namespace {

// ---- ids ---------------------------------------------------------------
constexpr int kGround = tl::kTileGround, kFill = tl::kTileRock, kEarth = tl::kTileEarth;
constexpr int kUpLow = tl::kTileUpLow, kUpHigh = tl::kTileUpHigh;        // half-grade rise
constexpr int kDownHigh = tl::kTileDownHigh, kDownLow = tl::kTileDownLow;  // half-grade fall
constexpr int kJumpTile = tl::kTileJump;
constexpr int kRail = tl::kTileRail, kLedge = tl::kTileLedge;
// A rail falling half a row a column: from a cell's top edge to its middle,
// then from the middle to its bottom. Miami's and the oil field's handrails
// have their own ids, drawn and answered by those locations' variants.
struct HandrailIds {
    int top, bottom;
};
constexpr HandrailIds kHandrail{tl::kTileHandrailTop, tl::kTileHandrailBottom},
    kMiamiHandrail{tl::kTileMiamiHandrailTop, tl::kTileMiamiHandrailBottom},
    kOilFieldHandrail{tl::kTileOilFieldHandrailTop, tl::kTileOilFieldHandrailBottom};
HandrailIds HandrailFor(int location) {
    return location == 2 ? kMiamiHandrail : location == 3 ? kOilFieldHandrail : kHandrail;
}
constexpr int kBenchEnd = tl::kTileBenchEnd, kBench = tl::kTileBench;  // Miami's benches: a grind top on the ground (location 2 only)
constexpr int kVehicleFace = tl::kTileVehicleFace, kVehicleRoof = tl::kTileVehicleRoof;
constexpr int kCheckpoint = tl::kTileCheckpoint, kFinish = tl::kTileFinish, kToken = tl::kTileToken,
              kStar = tl::kTileStar, kBoost = tl::kTileBoostArrow;
// Location 4: burning ground (the fire stands on a ground cell: first,
// middle, last) and the lava that fills a pit a row under the ground.
constexpr int kFireFirst = tl::kTileVehicleFace, kFireMiddle = tl::kTileVehicleRoof, kFireLast = tl::kTileVehicleSlope,
              kLava = tl::kTileLava;
constexpr int kStartRow = 1;
constexpr int kRunOut = 8;  // flat cells after the finish line
// No count, height or offset goes past the game's largest grid, so no sum
// of them can overflow an int.
constexpr int kMaxCount = tl::kMaxLevelColumns;

// A word of the source as an error shows it: printable and short.
std::string Word(const std::string& w) {
    constexpr size_t kShown = 24;
    return "'" + tl::PrintableText(w.substr(0, kShown)) + (w.size() > kShown ? "...'" : "'");
}

// Hazards and the locations whose loader makes them: word -> (id, where).
struct Hazard {
    int id;
    bool onGround;         // replaces the ground cell (else hangs above it)
    const char* locations;  // digits of the locations that have it
};
const std::map<std::string, Hazard>& Hazards() {
    static const std::map<std::string, Hazard> table = {
        {"boulder", {tl::kTileBoulder, true, "14"}},
        {"slow-boulder", {tl::kTileSlowBoulder, true, "14"}},
        {"big-boulder", {tl::kTileBigBoulder, true, "14"}},
        {"scooter", {tl::kTileBoulder, true, "2"}},
        {"slow-scooter", {tl::kTileSlowBoulder, true, "2"}},
        {"buggy", {tl::kTileBoulder, true, "3"}},
        {"slow-buggy", {tl::kTileSlowBoulder, true, "3"}},
        {"car", {tl::kTileBigBoulder, true, "23"}},
        {"barrel", {tl::kTileFlamingBarrel, true, "1234"}},
        {"campfire", {tl::kTileCampFire, true, "1"}},
        {"pipe", {tl::kTileFlamingPipe, true, "3"}},
        {"pitchfork", {tl::kTilePitchFork, true, "4"}},
        {"bird", {tl::kTileBird, false, "23"}},
        {"ghoul", {tl::kTileGhoul, false, "4"}},
        // The oil field's striped valve post: its id is a grind edge elsewhere.
        {"valve", {tl::kTileValvePost, true, "3"}},
    };
    return table;
}

// ---- the compiler's state ------------------------------------------------
struct Column {
    std::map<int, int> cells;  // row -> id
    int groundRow = -1;        // the surface cell; fill goes below it (-1: a pit)
    int levelRow = 0;          // the ground row the column belongs to (objects hang from it)
};

struct Placed {
    int column, height, id, line;
};

struct Compiler {
    CompiledLevel out;
    std::string source;
    int line = 0;
    int rows = 0;
    int g = kStartRow;  // the ground row at the cursor
    std::vector<Column> columns;
    std::vector<Placed> objects;
    bool finished = false;

    bool Fail(const std::string& why) {
        if (out.error.empty()) out.error = tl::PrintableText(source) + ":" + std::to_string(line) + ": " + why;
        return false;
    }
    int Cursor() const { return static_cast<int>(columns.size()); }
    Column& Lay(int groundRow) {
        columns.push_back({});
        columns.back().groundRow = groundRow;
        columns.back().levelRow = g;
        return columns.back();
    }
    bool GroundCell(int id) {
        Lay(g).cells[g] = id;
        return true;
    }
    bool Pit() {
        if (g + 2 >= rows - 1) return Fail("a pit needs two rows of depth under the ground (add rows)");
        Column& c = Lay(-1);
        c.cells[rows - 1] = kFill;  // the pit's floor: landing there slams
        return true;
    }
    bool Moves(int newG) {
        if (newG < kStartRow) return Fail("the ground cannot rise above row 1");
        if (newG + 3 > rows) return Fail("the ground runs off the bottom of the map (add rows)");
        g = newG;
        return true;
    }
};

using Args = std::vector<std::string>;

bool Number(const std::string& s, int& v) {
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    return ec == std::errc() && p == s.data() + s.size();
}

// Reads argument i as a count (default when absent), min to max.
bool Count(Compiler& c, const Args& a, size_t i, int def, int min, int& v, int max = kMaxCount) {
    if (a.size() <= i) {
        v = def;
        if (def >= min) return true;
        return c.Fail(Word(a[0]) + " needs a number");
    }
    if (a.size() > i + 1) return c.Fail(Word(a[0]) + " takes one number, not " + Word(a[i + 1]));
    if (!Number(a[i], v) || v < min || v > max)
        return c.Fail(Word(a[i]) + " is not a count from " + std::to_string(min) + " to " + std::to_string(max));
    return true;
}

// ---- pieces ------------------------------------------------------------
bool Flat(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 1, n)) return false;
    for (int i = 0; i < n; ++i) c.GroundCell(kGround);
    return true;
}

bool Up(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, 1, 1, n)) return false;
    for (int i = 0; i < n; ++i) {
        if (!c.Moves(c.g - 1)) return false;
        c.Lay(c.g + 1).cells[c.g + 1] = kUpLow;
        c.Lay(c.g).cells[c.g] = kUpHigh;
    }
    return true;
}

bool Down(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, 1, 1, n)) return false;
    for (int i = 0; i < n; ++i) {
        if (!c.Moves(c.g + 1)) return false;
        c.Lay(c.g - 1).cells[c.g - 1] = kDownHigh;
        c.Lay(c.g).cells[c.g] = kDownLow;
    }
    return true;
}

bool Kicker(Compiler& c, const Args& a) {
    if (a.size() > 1) return c.Fail("'kicker' takes no argument");
    return c.GroundCell(c.out.location == 1 ? kJumpTile : kUpLow);
}

bool Gap(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 1, n)) return false;
    for (int i = 0; i < n; ++i)
        if (!c.Pit()) return false;
    return true;
}

// drop N / rise N: the ground goes on N rows lower / higher after an edge.
bool Drop(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, 1, 1, n)) return false;
    return c.Moves(c.g + (a[0] == "drop" ? n : -n));
}

// rail N: a rail over a pit, half a row below the ground (ride off onto it);
// the ground goes on a row lower, half a row under the rail's end.
// high-rail N: level with the ground's cell top (hop onto it).
bool Rail(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 1, n)) return false;
    const int row = a[0] == "rail" ? c.g + 1 : c.g;
    for (int i = 0; i < n; ++i) {
        if (!c.Pit()) return false;
        c.columns.back().cells[row] = kRail;
    }
    return a[0] == "rail" ? c.Moves(c.g + 1) : true;
}

// handrail N: a rail falling N rows over a pit, from half a row below the
// ground (ride off onto it); the ground goes on half a row under its end.
bool Handrail(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 1, n)) return false;
    const HandrailIds ids = HandrailFor(c.out.location);
    for (int i = 0; i < n; ++i) {
        const int row = c.g + 1 + i;
        if (row + 2 >= c.rows - 1) return c.Fail("the handrail runs too deep (add rows)");
        if (!c.Pit()) return false;
        c.columns.back().cells[row] = ids.top;
        if (!c.Pit()) return false;
        c.columns.back().cells[row] = ids.bottom;
    }
    return c.Moves(c.g + 1 + n);
}

// bench N: a Miami bench on the ground, its grind top half a row up.
bool Bench(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 2, n)) return false;
    if (c.out.location != 2) return c.Fail("benches stand in location 2 only");
    for (int i = 0; i < n; ++i) c.GroundCell(i == 0 ? kBenchEnd : kBench);
    return true;
}

// ledge N: a grind box on the ground, its top half a row up (hop onto it).
bool Ledge(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 1, n)) return false;
    for (int i = 0; i < n; ++i) c.GroundCell(kLedge);
    return true;
}

// van N: a parked vehicle (location 1), its roof half a row up.
bool Van(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 2, n)) return false;
    if (c.out.location != 1) return c.Fail("vans are parked in location 1 only");
    for (int i = 0; i < n; ++i) c.GroundCell(i == 0 ? kVehicleFace : kVehicleRoof);
    return true;
}

// wall H: a rock face H rows above the ground, one column thick.
bool Wall(Compiler& c, const Args& a) {
    int h;
    if (!Count(c, a, 1, 1, 1, h)) return false;
    if (c.g - h < 0) return c.Fail("the wall rises above the top of the map");
    c.Lay(c.g - h).cells[c.g - h] = kFill;
    return true;
}

bool Checkpoint(Compiler& c, const Args& a) {
    if (a.size() > 1) return c.Fail("'checkpoint' takes no argument");
    return c.GroundCell(kCheckpoint);
}

bool Finish(Compiler& c, const Args& a) {
    if (a.size() > 1) return c.Fail("'finish' takes no argument");
    if (c.finished) return c.Fail("a second finish");
    c.GroundCell(kFinish);
    for (int i = 0; i < kRunOut || c.Cursor() % 4 != 0; ++i) c.GroundCell(kGround);
    c.finished = true;
    return true;
}

// fire N: N cells of burning ground (location 4); riding into it slams.
bool Fire(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 2, n)) return false;
    if (c.out.location != 4) return c.Fail("burning ground lies in location 4 only");
    for (int i = 0; i < n; ++i) c.GroundCell(i == 0 ? kFireFirst : i == n - 1 ? kFireLast : kFireMiddle);
    return true;
}

// lava N: a pit N cells wide (location 4) whose lava lies a row under the
// ground: rock below it, so a fall ends at the lava's surface.
bool Lava(Compiler& c, const Args& a) {
    int n;
    if (!Count(c, a, 1, -1, 1, n)) return false;
    if (c.out.location != 4) return c.Fail("lava lies in location 4 only");
    if (c.g + 2 >= c.rows) return c.Fail("the lava needs a row under the ground (add rows)");
    for (int i = 0; i < n; ++i) c.Lay(c.g + 1).cells[c.g + 1] = kLava;
    return true;
}

// ---- objects -------------------------------------------------------------
// WORD [HEIGHT] [+OFFSET]: HEIGHT rows above the ground, OFFSET columns on.
bool Object(Compiler& c, const Args& a, int id, int defaultHeight) {
    int height = defaultHeight, offset = 0;
    if (a.size() > 3) return c.Fail(Word(a[0]) + " takes a height and an offset at most");
    for (size_t i = 1; i < a.size(); ++i) {
        if (a[i][0] == '+' || a[i][0] == '-') {
            if (!Number(a[i].substr(a[i][0] == '+' ? 1 : 0), offset) || offset < -kMaxCount || offset > kMaxCount)
                return c.Fail("bad column offset " + Word(a[i]));
        } else if (!Number(a[i], height) || height < 0 || height > tl::kMaxLevelRows) {
            return c.Fail("bad height " + Word(a[i]));
        }
    }
    c.objects.push_back({c.Cursor() + offset, height, id, c.line});
    return true;
}

bool HazardPiece(Compiler& c, const Args& a) {
    const Hazard& h = Hazards().at(a[0]);
    if (std::string(h.locations).find(char('0' + c.out.location)) == std::string::npos)
        return c.Fail("there is no " + a[0] + " in location " + std::to_string(c.out.location));
    if (!h.onGround) return Object(c, a, h.id, 1);
    if (a.size() > 1) return c.Fail(Word(a[0]) + " takes no argument");
    return c.GroundCell(h.id);
}

using Piece = std::function<bool(Compiler&, const Args&)>;
const std::map<std::string, Piece>& Pieces() {
    static const std::map<std::string, Piece> table = {
        {"flat", Flat},   {"up", Up},       {"down", Down},   {"kicker", Kicker},         {"gap", Gap},
        {"drop", Drop},   {"rise", Drop},   {"rail", Rail},   {"high-rail", Rail},        {"ledge", Ledge},
        {"handrail", Handrail}, {"bench", Bench},
        {"van", Van},     {"wall", Wall},   {"fire", Fire},   {"lava", Lava},   {"checkpoint", Checkpoint},         {"finish", Finish},
        {"token", [](Compiler& c, const Args& a) { return Object(c, a, kToken, 1); }},
        {"star", [](Compiler& c, const Args& a) { return Object(c, a, kStar, 1); }},
        {"boost", [](Compiler& c, const Args& a) { return Object(c, a, kBoost, 1); }},
    };
    return table;
}

// ---- compile ---------------------------------------------------------------
void Title(Compiler& c, const std::string& rest) {
    const auto q0 = rest.find('"'), q1 = rest.rfind('"');
    if (q0 != std::string::npos && q1 > q0) c.out.title = rest.substr(q0 + 1, q1 - q0 - 1);
}

bool Header(Compiler& c, const Args& a, const std::string& rest) {
    if (a[0] == "race") {
        int r = 0;
        if (a.size() < 2 || !Number(a[1], r) || r < 1 || r > tl::GlobalSettings::numberOfRaces)
            return c.Fail("'race' needs a race number, 1 to 30");
        // A race rides the tile set of the location it borrows.
        c.out.race = r;
        c.out.location = tl::GlobalSettings::GetRaceLocation(r);
        c.out.level = r;
        Title(c, rest);
        return true;
    }
    if (a[0] == "level") {
        int l = 0, n = 0;
        const auto dash = a.size() > 1 ? a[1].find('-') : std::string::npos;
        if (dash == std::string::npos || !Number(a[1].substr(0, dash), l) || !Number(a[1].substr(dash + 1), n) ||
            l < 1 || l > 4 || n < 1 || n > 15)
            return c.Fail("'level' needs LOCATION-LEVEL, as in level 2-7");
        c.out.location = l;
        c.out.level = n;
        Title(c, rest);
        return true;
    }
    int r;
    if (!Count(c, a, 1, -1, 6, r, tl::kMaxLevelRows)) return false;
    if (r % 2 != 0) return c.Fail("rows must be even: the loader scans rows in pairs");
    c.rows = r;
    return true;
}

bool Objects(Compiler& c) {
    for (const Placed& o : c.objects) {
        c.line = o.line;
        if (o.column < 0 || o.column >= c.Cursor()) return c.Fail("the object lies outside the laid columns");
        Column& col = c.columns[static_cast<size_t>(o.column)];
        const int row = col.levelRow - o.height;
        // The rider starts on the ground at row 1: a level that hangs
        // things higher takes its ground down first.
        if (row < 0)
            return c.Fail("the object lies above the top of the map: the ground here is at row " +
                          std::to_string(col.levelRow) + ", so " + std::to_string(col.levelRow) +
                          " row(s) above it at most (take the ground lower first: 'down N' or 'drop N')");
        auto [it, fresh] = col.cells.emplace(row, o.id);
        if (!fresh) return c.Fail("the object lands on a cell already taken");
        if (o.id == kToken) ++c.out.tokens;
    }
    return true;
}

void Fill(Compiler& c) {
    c.out.map = tl::LevelMap(c.rows, c.Cursor());
    for (int x = 0; x < c.Cursor(); ++x) {
        const Column& col = c.columns[static_cast<size_t>(x)];
        if (col.groundRow >= 0) {
            for (int row = col.groundRow + 1; row < c.rows; ++row) c.out.map(row, x) = kFill;
            auto top = col.cells.find(col.groundRow);
            const bool dips = top != col.cells.end() && (top->second == kUpHigh || top->second == kDownHigh);
            if (dips && col.groundRow + 1 < c.rows) c.out.map(col.groundRow + 1, x) = kEarth;
        }
        for (auto [row, id] : col.cells) {
            c.out.map(row, x) = id;
            if (id == kCheckpoint) ++c.out.checkpoints;
            if (id == kFinish) ++c.out.finishes;
        }
    }
}

bool Finalise(Compiler& c) {
    c.line = 0;
    if (!c.finished) return c.Fail("no 'finish'");
    if (!Objects(c)) return false;
    c.line = 0;
    Fill(c);
    // Races are against the clock: tokens would only be a detour.
    if (c.out.race > 0 && c.out.tokens != 0) return c.Fail("a race has no tokens, this one " + std::to_string(c.out.tokens));
    if (c.out.race == 0 && c.out.tokens != 5)
        return c.Fail("a level has five tokens, this one " + std::to_string(c.out.tokens));
    // A slam ends a race, so a race needs no checkpoint.
    if (c.out.race == 0 && c.out.checkpoints < 1) return c.Fail("a level needs at least one checkpoint");
    return true;
}

}  // namespace

CompiledLevel CompileLevelSource(const std::string& text, const std::string& sourceName) {
    Compiler c;
    c.source = sourceName;
    if (text.size() > kMaxLevelSourceBytes)
        return c.Fail("larger than " + std::to_string(kMaxLevelSourceBytes) + " bytes; no level source is"), c.out;
    std::istringstream in(text);
    std::string raw;
    while (std::getline(in, raw)) {
        ++c.line;
        const std::string body = raw.substr(0, raw.find('#'));
        std::istringstream words(body);
        Args a;
        for (std::string w; words >> w;) a.push_back(w);
        if (a.empty()) continue;
        const bool header = a[0] == "level" || a[0] == "race" || a[0] == "rows";
        if (header) {
            if (!c.columns.empty()) return c.Fail("'" + a[0] + "' comes before the pieces"), c.out;
            if (!Header(c, a, body)) return c.out;
            continue;
        }
        if (c.out.location == 0 || c.rows == 0) return c.Fail("the source starts with 'level L-N' (or 'race R') and 'rows R'"), c.out;
        if (c.finished) return c.Fail("nothing comes after 'finish'"), c.out;
        auto piece = Pieces().find(a[0]);
        if (!Hazards().count(a[0]) && piece == Pieces().end()) return c.Fail("unknown word " + Word(a[0])), c.out;
        if (!(Hazards().count(a[0]) ? HazardPiece(c, a) : piece->second(c, a))) return c.out;
        if (c.Cursor() > tl::kMaxLevelColumns)
            return c.Fail("the level is " + std::to_string(c.Cursor()) + " columns wide; the game loads " +
                          std::to_string(tl::kMaxLevelColumns) + " at most"), c.out;
    }
    Finalise(c);
    return c.out;
}

std::string LevelText(const tl::LevelMap& map) {
    std::string s;
    for (int row = 0; row < map.Rows(); ++row) {
        for (int col = 0; col < map.Columns(); ++col) {
            if (col) s += ',';
            s += std::to_string(map(row, col));
        }
        s += '\n';
    }
    return s;
}

std::string DrawMap(const tl::LevelMap& map, int location) {
    std::map<int, char> glyphs = {
        {tl::kTileEmpty, ' '},  {kGround, '='}, {kFill, '#'},     {kUpLow, '/'},   {kUpHigh, '/'},   {kDownHigh, '\\'},
        {kDownLow, '\\'}, {kEarth, '%'}, {kRail, '-'}, {kLedge, 'L'}, {kVehicleFace, 'V'}, {kVehicleRoof, 'v'},
        {kBenchEnd, 'B'}, {kBench, 'b'}, {kCheckpoint, 'C'}, {kFinish, 'F'}, {kToken, 'o'}, {kStar, '*'}, {kBoost, '>'},
        // Hazards: boulders and vehicles, fire, spikes, creatures.
        {tl::kTileSlowBoulder, 'q'}, {tl::kTileBoulder, 'Q'}, {tl::kTileBigBoulder, '0'}, {tl::kTileFlamingBarrel, 'U'},
        {tl::kTileCampFire, 'W'}, {tl::kTileFlamingPipe, 'P'}, {tl::kTilePitchFork, 'Y'}, {tl::kTileGhoul, 'G'},
        {tl::kTileBird, 'w'},
    };
    // Ids that mean something of their location's own: the jump tile is a
    // rail cell in the oil field, handrails differ, location 4 burns where
    // the others park vans.
    if (location <= 1) glyphs[kJumpTile] = '^';
    const HandrailIds rail = HandrailFor(location);
    glyphs[rail.top] = '-';
    glyphs[rail.bottom] = '_';
    if (location == 3) glyphs[tl::kTileValvePost] = 'I';
    if (location == 4) {
        for (int id : {kFireFirst, kFireMiddle, kFireLast}) glyphs[id] = 'M';
        glyphs[kLava] = '~';
    }
    std::string s;
    for (int row = 0; row < map.Rows(); ++row) {
        for (int col = 0; col < map.Columns(); ++col) {
            const auto it = glyphs.find(map(row, col));
            s += it != glyphs.end() ? it->second : '!';
        }
        s += '\n';
    }
    return s;
}

}  // namespace levelc
