/*
 * Finds out what a tile does by moving scene nodes through it and recording the answers of its
 * collision, grind, slope and slam methods. SurveyTile builds a Prober, which owns the tile and
 * the nodes, and fills a TileSurvey first column by column, then over a square grid. The sample
 * positions come from the survey's own ColumnU, SampleU and SampleD, so its size, columns and
 * slamRes must be set before the loops that use them.
 */
#include "tile_survey.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <memory>

#include "level/level_setup.h"
#include "level/tile.h"
#include "level/tile_variants.h"
#include "platform/scene_node.h"

namespace artgen {
namespace {

constexpr double kInset = tl::LevelSetup::kAtlasInset;
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

// The tile sits in the cell whose top-left corner is the origin: u = x and
// depth d = -y.
// Grind lines are surveyed at grind depth 0: the line itself, not where
// a rider's wheels sit below it.
constexpr float kSurveyGrindDepth = 0;

struct Prober {
    std::unique_ptr<tl::Tile> tile;
    tl::SceneNode rider{"Rider"};
    tl::SceneNode* probe = rider.CreateChild("Probe");
    tl::SceneNode loose{"Loose"};

    // The tile may be null, and the probing methods dereference it unchecked, so callers test it
    // first. A 10 x 10 tile is centred at (5, -5).
    Prober(int id, int location) : tile(tl::MakeTileAnswering(id, location)) {
        if (!tile) return;
        tile->tilePos = tl::Vec3{tile->tileWidth / 2, -tile->tileHeight / 2, 0};
        tile->riderGrindDepth = &kSurveyGrindDepth;
    }

    // Pushed up from far below with forceSnapTo: where the tile holds it.
    // Reports-only contact (true, nothing moved) gives NaN and sets `reports`.
    float Rest(float u, bool& reports) {
        // For a height of 10 the rider starts at y = -30; if the tile lifts it to y = -4, the
        // result is depth 4.
        const float start = -3 * tile->tileHeight;
        rider.SetPosition({u, start, 0});
        const bool hit = tile->CheckCollision(rider, *probe, true);
        const float y = rider.Position().y;
        // The flag is set here but not cleared, so one column is enough to mark the whole survey.
        if (hit && y == start) reports = true;
        return hit && y != start ? -y : kNaN;
    }
    bool Grind(float u, float d) {
        rider.SetPosition({u, -d, 0});
        return tile->IsGrind(rider);
    }
    float Slope(float u, float d) {
        loose.SetPosition({u, -d, 0});
        return tile->GetSlopeAtCollisionPoint(loose);
    }
    bool Slam(float u, float d) {
        loose.SetPosition({u, -d, 0});
        return tile->CheckSlam(loose);
    }
};


}  // namespace

double CellFractionOfPicture(double f) { return (f - kInset) / (1 - 2 * kInset); }
double PictureFractionOfCell(double c) { return kInset + c * (1 - 2 * kInset); }

bool TileSurvey::HasGround() const {
    return std::any_of(line.begin(), line.end(), [](float v) { return !std::isnan(v); });
}
bool TileSurvey::AnySlam() const { return std::any_of(slam.begin(), slam.end(), [](uint8_t v) { return v; }); }
// The empty test is needed because all_of is true for an empty range, which would make an
// unsurveyed tile count as all slam.
bool TileSurvey::AllSlam() const {
    return !slam.empty() && std::all_of(slam.begin(), slam.end(), [](uint8_t v) { return v; });
}
// Column centres in the inset margin map to below 0 or above 1, so they are clamped to the cell's
// edge.
float TileSurvey::ColumnU(int k) const {
    const double c = CellFractionOfPicture((k + 0.5) / columns);
    return static_cast<float>(std::clamp(c, 0.0, 1.0) * width);
}
float TileSurvey::SampleU(int i) const {
    return static_cast<float>(std::clamp(CellFractionOfPicture((i + 0.5) / slamRes), 0.0, 1.0) * width);
}
float TileSurvey::SampleD(int j) const {
    return static_cast<float>(std::clamp(CellFractionOfPicture((j + 0.5) / slamRes), 0.0, 1.0) * height);
}

TileSurvey SurveyTile(int id, int location, int columns, int slamRes) {
    TileSurvey s;
    s.id = id;
    s.location = location;
    s.classNumber = tl::TileClassAnswering(id, location);
    Prober p(id, location);
    // An id without a class returns the default size and empty vectors, so SlamAt must not be
    // called on it.
    if (!p.tile) return s;
    s.exists = true;
    s.width = p.tile->tileWidth;
    s.height = p.tile->tileHeight;
    s.jump = p.tile->IsJumpTile();
    s.vehicle = p.tile->IsVehicle(p.rider);
    s.boost = p.tile->CheckBoost(p.rider);
    s.columns = columns;
    s.line.resize(static_cast<size_t>(columns));
    s.grind.resize(static_cast<size_t>(columns));
    for (int k = 0; k < columns; ++k) {
        const float u = s.ColumnU(k);
        const float rest = p.Rest(u, s.reportsOnly);
        const float line = std::isnan(rest) ? kNaN : rest - tl::Tile::collisionBuffer;
        s.line[static_cast<size_t>(k)] = line;
        // Grinding is asked at the rest depth, not at the drawn line, and is skipped where there
        // is no surface.
        s.grind[static_cast<size_t>(k)] = !std::isnan(line) && p.Grind(u, rest);
    }
    s.centreGrinds = p.Grind(s.width / 2, s.height / 2);
    s.centreSlope = p.Slope(s.width / 2, s.height / 2);
    s.slamRes = slamRes;
    s.slam.resize(static_cast<size_t>(slamRes * slamRes));
    // Rows run from the top: with slamRes 4, sample i = 2, j = 1 is stored at index 6.
    for (int j = 0; j < slamRes; ++j)
        for (int i = 0; i < slamRes; ++i)
            s.slam[static_cast<size_t>(j * slamRes + i)] = p.Slam(s.SampleU(i), s.SampleD(j)) ? 1 : 0;
    return s;
}

}  // namespace artgen
