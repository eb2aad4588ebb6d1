// Level previews: one wide picture of each whole level as the game draws
// its tiles, with the tokens, stars, arrows and hazards marked, and a
// catalogue page listing every level with its figures from the solver.
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include <nlohmann/json.hpp>

#include "artgen.h"
#include "canvas.h"
#include "level/level_setup.h"
#include "level/level_text.h"
#include "settings/global_settings.h"

namespace artgen {
namespace {

// Turns level texts into PNG previews, kCellPx pixels to a cell, and one Markdown page.
// DrawLevelCatalogue parses each level it finds, has DrawLevel paint it and builds table rows from
// the solver's JSON through Figure and LineRow; RaceSection does the same for races and appends to
// the same text. A level text that does not exist is skipped, while one that fails to parse or a
// picture that cannot be saved turns the result false without stopping the rest. The page is
// written last, once the sections are gathered.
constexpr double kCellPx = 24;

// Gives an empty string when the file cannot be opened. The JSON callers parse that without
// exceptions, get a discarded value and fall back to their defaults.
std::string ReadAll(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Moves and scales the whole atlas so that picture id fills the cell, with the clip hiding the
// rest. The atlas has 11 pictures to a row, so id 25 is column 3, row 2.
void Cell(cairo_t* cr, const Canvas& atlas, int id, int col, int row) {
    const double picture = 1024 / static_cast<double>(tl::LevelSetup::kAtlasK);
    // The inset is cut from both sides of the picture and the remaining span is stretched over the
    // full cell, which keeps the picture's outermost edge out of the preview.
    const double inset = tl::LevelSetup::kAtlasInset * picture, span = picture - 2 * inset;
    cairo_save(cr);
    cairo_rectangle(cr, col * kCellPx, row * kCellPx, kCellPx, kCellPx);
    // cairo_paint covers the whole clip region, so without this clip one tile would spread the
    // atlas over the canvas.
    cairo_clip(cr);
    cairo_translate(cr, col * kCellPx, row * kCellPx);
    cairo_scale(cr, kCellPx / span, kCellPx / span);
    // Cairo applies the last transform first: the picture's inner corner goes to the origin, is
    // scaled there and then moved to the cell. The source must be set after this, because it is
    // fixed to the coordinates in force at that moment.
    cairo_translate(cr, -((id % 11) * picture + inset), -((id / 11) * picture + inset));
    cairo_set_source_surface(cr, atlas.surface(), 0, 0);
    cairo_paint(cr);
    cairo_restore(cr);
}

// Objects the loader makes from cells: a coloured mark where they start.
void Mark(cairo_t* cr, int id, int col, int row) {
    const double cx = (col + 0.5) * kCellPx, cy = (row + 0.5) * kCellPx;
    // Tokens get the shared coin picture and return before the table of coloured circles is
    // searched.
    if (id == tl::GlobalSettings::collectTokenID) {
        DrawCoin(cr, cx, cy, kCellPx * 0.3);
        return;
    }
    struct Look { double r, g, b; };
    // Built on the first call and kept. DrawLevel passes the id of each cell, so ordinary tiles
    // end up here too and leave unmarked when the lookup finds nothing.
    static const std::map<int, Look> looks = {
        {tl::kTileStar, {1, 0.85, 0.1}},         {tl::kTileBoostArrow, {0.2, 0.8, 0.3}},
        {tl::kTileSlowBoulder, {0.55, 0.45, 0.35}}, {tl::kTileBoulder, {0.5, 0.4, 0.3}},
        {tl::kTileBigBoulder, {0.8, 0.2, 0.2}},  {tl::kTileFlamingBarrel, {1, 0.4, 0}},
        {tl::kTilePitchFork, {0.6, 0.6, 0.7}},   {tl::kTileCampFire, {1, 0.45, 0}},
        {tl::kTileGhoul, {0.5, 0.9, 0.5}},       {tl::kTileBird, {0.2, 0.2, 0.9}},
        {tl::kTileFlamingPipe, {1, 0.3, 0}}};
    auto it = looks.find(id);
    if (it == looks.end()) return;
    // A range test, so it depends on the boulder ids lying together between these two. Their marks
    // sit 0.7 of a cell, 16.8 px, higher, as y grows downward.
    const bool onGround = id >= tl::kTileSlowBoulder && id <= tl::kTileBigBoulder;
    cairo_arc(cr, cx, onGround ? cy - kCellPx * 0.7 : cy, kCellPx * 0.32, 0, 2 * 3.14159265358979);
    cairo_set_source_rgb(cr, it->second.r, it->second.g, it->second.b);
    // Keeps the circle as the current path for the outline; cairo_stroke then clears it, so the
    // next mark starts fresh.
    cairo_fill_preserve(cr);
    cairo_set_source_rgb(cr, 0.1, 0.1, 0.1);
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
}

// Paints sky, then tiles, then marks. The marks need a second pass over the grid because a raised
// boulder reaches into the cell above, where a tile painted later could cover it.
bool DrawLevel(const tl::LevelMap& map, int location, const std::filesystem::path& png) {
    Canvas atlas(1024, 1024);
    PaintTileAtlas(atlas, location);
    // A map of 200 columns and 20 rows gives a picture of 4800 x 480 pixels.
    Canvas c(static_cast<int>(map.Columns() * kCellPx), static_cast<int>(map.Rows() * kCellPx));
    cairo_t* cr = c.cr();
    cairo_set_source_rgb(cr, 0.72, 0.85, 0.95);
    cairo_paint(cr);
    // Cells with an id of 0 or less get no tile and stay sky, though Mark is still called for
    // them.
    for (int row = 0; row < map.Rows(); ++row)
        for (int col = 0; col < map.Columns(); ++col)
            if (map(row, col) > 0) Cell(cr, atlas, map(row, col), col, row);
    for (int row = 0; row < map.Rows(); ++row)
        for (int col = 0; col < map.Columns(); ++col) Mark(cr, map(row, col), col, row);
    return c.Save(png);
}

// Formats one solver figure for a table cell. Missing or null gives none, booleans give yes or no,
// floats get one decimal (12.34 becomes 12.3), and other values appear as JSON text, so the
// integer 12 stays 12.
std::string Figure(const nlohmann::json& f, const char* key, const std::string& none = "-") {
    if (!f.contains(key) || f[key].is_null()) return none;
    const auto& v = f[key];
    if (v.is_boolean()) return v.get<bool>() ? "yes" : "no";
    if (v.is_number_float()) {
        std::ostringstream s;
        s.precision(1);
        s << std::fixed << v.get<double>();
        return s.str();
    }
    return v.dump();
}

// The clean share of a level's jittered replays at k, in per cent.
std::string Share(const nlohmann::json& jitter, const std::string& k) {
    // A missing object or k gives a dash, and so does a trial count of zero, which keeps the
    // division below from dividing by zero.
    if (!jitter.is_object() || !jitter.contains(k) || !jitter[k].is_object()) return "-";
    const int trials = jitter[k].value("trials", 0), clean = jitter[k].value("clean", 0);
    // Adding half the trials rounds to the nearest per cent: 2 clean of 3 gives (200 + 1) / 3 =
    // 67, where plain integer division would give 66.
    return trials > 0 ? std::to_string((100 * clean + trials / 2) / trials) + " %" : "-";
}

// One row of the human line's figures: its windows (the frames each forced
// action may come on), its shortest warning, its jittered replays beside
// the three-flag solution's.
std::string LineRow(const std::string& level, const nlohmann::json& f) {
    // An empty object as the default lets the lookups below run without further checks and end in
    // dashes. value() throws unless f is an object, so the caller must replace an unreadable file
    // first.
    const nlohmann::json line = f.value("line", nlohmann::json::object());
    const nlohmann::json jitter = line.value("jitter", nlohmann::json::object());
    std::ostringstream cue;
    // Formatted here and not by Figure, which would round a cue of 0.37 s to 0.4.
    if (line.contains("cueMin") && line["cueMin"].is_number()) {
        cue.precision(2);
        cue << std::fixed << line["cueMin"].get<double>();
    } else {
        cue << "-";
    }
    // No "clean" entry gives a dash, true gives "clean", and false gives "stuck: " with the
    // recorded text, or a question mark when there is none.
    const std::string state = !line.contains("clean") ? "-" : Figure(line, "clean") == "yes" ? "clean"
                              : "stuck: " + line.value("stuck", std::string("?"));
    // The first three shares come from the line's own jitter and the last from the solution's,
    // held directly in f. When that is missing Share receives null and returns a dash.
    return "| " + level + " | " + state + " | " + Figure(line, "keyActions") + " | " + Figure(line, "windowMin") +
           " / " + Figure(line, "windowMedian") + " | " + cue.str() + " | " + Share(jitter, "1") + " / " +
           Share(jitter, "2") + " / " + Share(jitter, "4") + " | " + Share(f.value("jitter", nlohmann::json()), "1") +
           " | " + Figure(line, "checkpoints") + " | " + Figure(line, "rideSeconds") + " |\n";
}

// Parsing runs with exceptions off, so a missing or malformed file gives 0, the same as an object
// without a raceTime.
double RaceTime(const std::filesystem::path& expected) {
    nlohmann::json j = nlohmann::json::parse(ReadAll(expected), nullptr, false);
    return j.is_object() ? j.value("raceTime", 0.0) : 0.0;
}

// The races: preview, the ghost's and the best solution's times from their
// golden outcomes, and the margin against the three-flag target.
bool RaceSection(const std::filesystem::path& raceLevels, const std::filesystem::path& races,
                 const std::filesystem::path& dir, std::ostringstream& md) {
    // Collected apart from md so that the heading and table header are written only when there is
    // a race to list.
    std::ostringstream rows;
    bool ok = true;
    for (int race = 1; race <= tl::GlobalSettings::numberOfRaces; ++race) {
        const auto text = raceLevels / ("Level" + std::to_string(race) + ".txt");
        // A race without a text is passed over quietly; one that does not parse makes the result
        // false, and the loop goes on.
        if (!std::filesystem::exists(text)) continue;
        tl::LevelTextResult parsed = tl::ParseLevelText(ReadAll(text), text.string());
        if (!parsed.grid) {
            ok = false;
            continue;
        }
        const std::string png = "race" + std::to_string(race) + ".png";
        // DrawLevel stands to the left of && so that it runs even when ok is already false; the
        // other way round, one failure would stop the remaining pictures.
        ok = DrawLevel(*parsed.grid, tl::GlobalSettings::GetRaceLocation(race), dir / png) && ok;
        const std::string base = "Race" + std::to_string(race);
        const double ghost = RaceTime(races / (base + ".ghost.json")), best = RaceTime(races / (base + ".json"));
        const double target = tl::GlobalSettings::raceTimesToBeat[static_cast<size_t>(race - 1)];
        // A ghost of 42 s, a best of 40 s and a target of 1.25 s give a margin of 2.000 and a
        // ratio of 1.600.
        std::ostringstream line;
        line.precision(3);
        line << std::fixed << "| " << race << " | " << tl::GlobalSettings::GetRaceLocation(race) << " | "
             << parsed.grid->Columns() << " | " << ghost << " | " << best << " | " << ghost - best << " | " << target
             << " | " << (ghost - best) / target << " | ![](" << png << ") |\n";
        rows << line.str();
    }
    if (rows.str().empty()) return ok;
    md << "\n## Races\n\nGhost and best times (s) from the golden replays; the margin must exceed the "
          "three-flag target and stay under about three times it.\n\n"
          "| race | location | columns | ghost s | best s | margin s | target s | margin / target | preview |\n"
          "|---|---|---|---|---|---|---|---|---|\n"
       << rows.str();
    return ok;
}

}  // namespace

// The solutions folder mirrors levels: Location2/Level7.txt takes its figures from
// Location2/Level7.figures.json. Returns false if a text did not parse or a picture was not saved.
bool DrawLevelCatalogue(const std::filesystem::path& levels, const std::filesystem::path& solutions,
                        const std::filesystem::path& dir) {
    std::filesystem::create_directories(dir);
    std::ostringstream md;
    md << "# Trickline levels\n\nPreviews drawn from the level texts; figures from `tools/solve` "
          "(BMX solution: ride time, score, flags; timing tolerance: the key inputs, those that cannot "
          "move the solver's whole cap both ways, with the smallest and the median of their windows, "
          "the frames each may move from its earliest to its latest and still earn every flag; random "
          "riders earning all three flags and finishing cleanly). The human line's table: each forced action's "
          "window is the frames it may come on with the others on time; its cue time is how long before it the "
          "hazard or landing that forces it is in the camera's view at 1280 x 720 (negative: only after it); "
          "k is the most frames each input of a jittered replay moves either way, and a share is of the replays "
          "that finish without a slam.\n";
    bool ok = true;
    for (int location = 1; location <= 4; ++location) {
        // Four texts are filled in one pass because the page prints each curve above its own
        // table, and the human line's table after the first one is complete.
        std::ostringstream rows, curve, lineRows, lineCurve;
        for (int level = 1; level <= 15; ++level) {
            const std::string name = "Location" + std::to_string(location) + "/Level" + std::to_string(level);
            const auto text = levels / (name + ".txt");
            if (!std::filesystem::exists(text)) continue;
            tl::LevelTextResult parsed = tl::ParseLevelText(ReadAll(text), text.string());
            if (!parsed.grid) {
                ok = false;
                continue;
            }
            const std::string png = "level" + std::to_string(location) + "-" + std::to_string(level) + ".png";
            ok = DrawLevel(*parsed.grid, location, dir / png) && ok;
            nlohmann::json f = nlohmann::json::parse(ReadAll(solutions / (name + ".figures.json")), nullptr, false);
            // An absent or malformed figures file becomes an empty object, so the level keeps its
            // picture and row, with dashes for the figures.
            if (f.is_discarded()) f = nlohmann::json::object();
            // Locations and levels count from 1, the score table from 0.
            const int target = tl::GlobalSettings::levelScoresToBeat[location - 1][level - 1];
            rows << "| " << location << "-" << level << " | " << parsed.grid->Columns() << " | " << target << " | "
                 << Figure(f, "rideSeconds") << " | " << Figure(f, "score") << " | " << Figure(f, "scoreFlag") << "/"
                 << Figure(f, "tokensFlag") << "/" << Figure(f, "noSlamsFlag") << " | "
                 << Figure(f, "toleranceKeyInputs") << ": " << Figure(f, "toleranceMin") << " / "
                 << Figure(f, "toleranceMedian") << " | " << Figure(f, "randomAllFlags") << " / "
                 << Figure(f, "randomFinishedClean") << " of " << Figure(f, "randomRiders") << " | ![](" << png
                 << ") |\n";
            // A missing figure adds a question mark, not nothing, so the sequence stays in step
            // with the table's rows.
            curve << " " << Figure(f, "toleranceMedian", "?");
            lineRows << LineRow(std::to_string(location) + "-" + std::to_string(level), f);
            lineCurve << " " << Figure(f.value("line", nlohmann::json::object()), "windowMin", "?");
        }
        // A location for which no level was drawn gets no heading.
        if (rows.str().empty()) continue;
        md << "\n## Location " << location << "\n\nKey inputs' median window by level:" << curve.str() << "\n\n"
           << "| level | columns | target | ride s | score | flags score/tokens/no slams | key inputs: window min / median | "
              "random all flags / clean finish | preview |\n|---|---|---|---|---|---|---|---|---|\n"
           << rows.str()
           << "\nThe human line (push held, only the hops and grinds the hazards force, each in the middle of its "
              "window): its smallest window by level:"
           << lineCurve.str() << "\n\n"
           << "| level | line | forced actions | window min / median (frames) | cue min s | line clean at k = 1 / 2 / "
              "4 | solution clean at k = 1 | checkpoints | line s |\n|---|---|---|---|---|---|---|---|---|\n"
           << lineRows.str();
    }
    // The race texts lie beside the levels folder, so levels must come without a trailing slash:
    // parent_path() of "a/b/" is "a/b", not "a".
    ok = RaceSection(levels.parent_path() / "RaceLevels", solutions / "Races", dir, md) && ok;
    // Written even when ok is false, so one bad level does not cost the page of the others. The
    // temporary stream closes at the end of the statement.
    std::ofstream(dir / "catalogue.md", std::ios::trunc) << md.str();
    return ok;
}

}  // namespace artgen
