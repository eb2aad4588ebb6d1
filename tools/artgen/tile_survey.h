// What a tile id does in a location, read by asking the tile class itself:
// where it holds a probe (its surface), where it slams, where it grinds.
// The atlas pictures are drawn from this survey, never from the formulas.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace artgen {

// The picture of a tile spans the cell inset by this fraction on each side
// (the mesh samples it that way); picture fraction f shows local u or d of
// f' = (f - inset) / (1 - 2 inset) of the cell.
double CellFractionOfPicture(double pictureFraction);
double PictureFractionOfCell(double cellFraction);

struct TileSurvey {
    int id = 0, location = 1, classNumber = 0;
    bool exists = false;  // a class answers the id in this location
    bool jump = false, vehicle = false, boost = false;
    bool reportsOnly = false;  // contact reported somewhere without a surface
    bool centreGrinds = false; // IsGrind at the cell's centre
    float centreSlope = 0;     // slope at the cell's centre, degrees
    float width = 10, height = 10;
    // Per column across the picture: the drawn surface line, the rest depth
    // less the collision buffer (world units below the top edge), or NaN
    // where the tile holds nothing; and whether that surface grinds.
    int columns = 0;
    std::vector<float> line;
    std::vector<uint8_t> grind;
    // slamRes x slamRes samples over the picture, row-major from the top.
    int slamRes = 0;
    std::vector<uint8_t> slam;

    bool HasGround() const;
    bool AnySlam() const;
    bool AllSlam() const;
    float ColumnU(int k) const;    // local u of a column's centre
    float SampleU(int i) const;    // local u of a slam sample's centre
    float SampleD(int j) const;    // local depth of a slam sample's centre
    bool SlamAt(int i, int j) const { return slam[static_cast<std::size_t>(j * slamRes + i)] != 0; }
};

// Surveys the class answering id in the location (after the variant swap),
// with the grind depth set to 0 so grind surfaces report their rail line.
TileSurvey SurveyTile(int id, int location, int columns, int slamRes);

}  // namespace artgen
