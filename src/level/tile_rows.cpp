// The tile catalogue as data: one shape row per tile class, built from the
// formulas of tile_formulas.h. A row written `Like(n)` starts from the row
// of its base class n and changes only what follows it.
#include <vector>

#include "level/tile_classes.h"
#include "level/tile_formulas.h"
#include "platform/scene_node.h"

namespace tl {
namespace {

using namespace shapes;

// Tile 11 moves nothing: contact in its left quarter near the top edge.
bool Contact11(const ShapedTile&, const Probe& p, SceneNode&, const SceneNode&, bool forceSnapTo) {
    // A forced snap waives the depth limit only: a forced probe at half the width still gets
    // false. Both limits are a quarter of the width, the vertical one included.
    return (p.d < p.W / 4 || forceSnapTo) && p.u < p.W / 4;
}

// Tile 73: a half-grade rail whose upper end stands in the cell above. Left
// of x0 the probe is handed to a private tile-72 object one cell up, so the
// registry's shared tile 72 never moves.
bool Contact73(const ShapedTile& tile, const Probe& p, SceneNode& rider, const SceneNode& probe, bool) {
    // The surface leaves the top edge at x0 and drops one unit for every two across. At the right
    // edge x - x0 is 2 * (cb + gd), so the halving below gives a rest depth of exactly cb + gd.
    float x0 = p.left + p.W - 2 * (cb + p.gd);
    if (p.x >= x0) {
        RestProbeAt(rider, p.d, (p.x - x0) / 2);
        return true;
    }
    // Depth counts downward, so -1 rests the probe one unit above this cell's top edge, inside the
    // cell where the private tile stands. This has to come before that tile takes its own measure.
    RestProbeAt(rider, p.d, -1.0f);
    Tile72 above;
    above.riderGrindDepth = tile.riderGrindDepth;
    above.tilePos = Vec3{tile.tilePos.x, tile.tilePos.y + p.H, tile.tilePos.z};
    // Forced, because row 72 is Inclusive and would otherwise refuse a probe above its rail. The
    // result is dropped: this tile reports contact on both paths.
    above.CheckCollision(rider, probe, true);
    return true;
}

// Builder for one shape row. Each setter overwrites its own field and returns the row, so calls
// chain in free order, and when a field is set twice the last call wins: `Floor(10).Slope(Zero)`
// ends with Zero, not Flat.
struct Row {
    TileShape s;
    explicit Row(int number) { s.number = number; }
    // The copy brings the base's number along, so it must be overwritten, or Find would never see
    // the new row.
    Row(int number, const TileShape& base) : s(base) { s.number = number; }

    // Replaces the whole part, so leaving out `test` also clears one inherited from a base row,
    // and the rest depth becomes the contact threshold again.
    Row& Surface(Contact c, DepthFn rest, DepthFn test = nullptr) {
        s.part = TilePart{c, rest, test};
        return *this;
    }
    Row& Split(RegionFn where, TilePart other) {
        s.split = where;
        s.otherPart = other;
        return *this;
    }
    Row& Range(RegionFn r) { s.range = r; return *this; }
    Row& Custom(CustomContactFn f) { s.custom = f; return *this; }
    Row& Slope(SlopeFn f) { s.slope = f; return *this; }
    Row& Slam(RegionFn f) { s.slam = f; return *this; }
    Row& Grind(RegionFn f = Everywhere) { s.grind = f; return *this; }
    Row& Jump() { s.jump = true; return *this; }
    Row& Curved() { s.curved = true; return *this; }
    Row& Boost() { s.boost = true; return *this; }
    Row& Vehicle() { s.vehicle = true; return *this; }
};

constexpr Contact Strict = Contact::Strict;
constexpr Contact Incl = Contact::Inclusive;
constexpr Contact Always = Contact::Always;
constexpr Contact Reports = Contact::Reports;
constexpr Contact Unforced = Contact::Unforced;

// Holds the rows in the order they were added. They are appended only while the constructor runs;
// after that the object is just searched.
class Catalogue {
public:
    // The order matters because Like copies rows that must already exist: Hazards copies 43, 39
    // and 28 from Ground, Location2 copies 70, 72 and 73 from Grinds and 15 from Hazards, and
    // Location3 copies 38 from Hazards.
    Catalogue() {
        Ground();
        Grinds();
        Hazards();
        Location2();
        Location3();
        Location4();
    }
    // A linear search in which the first match wins, so a number added twice would keep answering
    // with its earlier row. The pointer aims into the vector and holds only as long as no row is
    // added.
    const TileShape* Find(int number) const {
        for (const TileShape& s : rows_)
            if (s.number == number) return &s;
        return nullptr;
    }

private:
    std::vector<TileShape> rows_;

    void Add(const Row& r) { rows_.push_back(r.s); }
    Row New(int n) { return Row(n); }
    // The base must have been added before, since the result of Find is dereferenced unchecked.
    // The shape is copied into the new Row before Add can make the vector grow, so the pointer
    // into it is not used afterwards.
    Row Like(int base, int n) { return Row(n, *Find(base)); }
    // Common start of the floor rows. Contact is Strict, so a probe lying exactly at the
    // half-floor depth is not in contact unless forced.
    Row Floor(int n) { return Row(n).Surface(Strict, HalfFloor).Slope(Flat); }

    void Ground() {
        Add(Floor(1));
        Add(New(2).Surface(Incl, Curve2).Slope(Slope2));
        // Always snaps, so even a probe above the bevel is pulled onto it.
        Add(New(3).Surface(Always, Bevel3).Slope(Slope<-45>));
        Add(New(4).Surface(Incl, Curve4).Slope(Slope4));
        Add(New(5).Surface(Incl, Curve5).Slope(Slope5).Curved());
        Add(New(6).Surface(Always, Bevel6).Slope(Slope<45>));
        Add(New(7).Surface(Incl, Curve7).Slope(Slope7));
        Add(New(8).Surface(Incl, Steep8).Slope(Slope<-45>));
        Add(New(9).Surface(Incl, Steep9).Slope(Slope<45>));
        Add(Floor(10).Slope(Zero).Slam(Obstacle10));
        Add(New(11).Custom(Contact11).Slope(Slope11));
        Add(Floor(13).Range(LeftHalf));
        Add(Floor(14).Range(RightHalf).Slam(BelowHalfFloorFaceRight));
        // Contact is decided against Curve24Test, but the probe comes to rest on Curve24.
        Add(New(24).Surface(Incl, Curve24, Curve24Test).Slope(Slope5));
        // Steep8 applies in the left two fifths. The rest is a half floor that ignores forced
        // snaps, so a probe there has to be below the floor to make contact.
        Add(New(25).Surface(Incl, Steep8).Split(LeftTwoFifths, {Unforced, HalfFloor, nullptr}).Slope(Slope4));
        Add(Floor(26));
        Add(Floor(27).Slam(RightHalf));
        Add(New(28).Surface(Incl, LowHalfRise).Slope(Slope<-26>));
        Add(New(29).Surface(Incl, LowHalfFall).Slope(Slope<26>));
        Add(New(30).Surface(Incl, HalfRise).Slope(Slope<-26>));
        Add(New(31).Surface(Incl, HalfFall).Slope(Slope<26>));
        Add(Floor(32).Slope(Zero).Slam(Obstacle10));
        Add(New(39).Surface(Always, Bevel39).Slope(Slope<-26>));
        Add(New(40).Surface(Always, Bevel40).Slope(Slope<26>));
        Add(Floor(41).Slope(Zero).Slam(Slam41));
        Add(Floor(42).Slope(Zero).Slam(RightOfW25));
        Add(New(43).Surface(Strict, TopFloor).Slope(Flat));
        Add(Floor(44).Range(LeftQuarter));
        for (int n : {46, 47, 48, 50, 94, 95, 96, 97, 98, 102, 103, 104}) Add(Like(1, n));
        Add(Floor(49).Slam(BelowHalfFloorFace));
        Add(Floor(51).Range(LeftOfW16));
        Add(Floor(52).Range(RightHalf).Slam(BelowHalfFloorFaceRight));
        // Seven copies at a fixed offset: 53 - 51 = 2, up to 60 - 51 = 9. 57 is left out because
        // it adds a slam region to its base, row 6, and so gets its own line.
        for (int n : {53, 54, 55, 56, 58, 59, 60}) Add(Like(n - 51, n));
        Add(Like(6, 57).Slam(LeftHalf));
        Add(New(61).Range(RightHalf).Surface(Incl, Steep8).Slope(Slope<-45>).Slam(Slam61));
        Add(New(62).Range(LeftHalf).Surface(Incl, Steep8).Slope(Slope<-45>));
        Add(New(63).Range(RightHalf).Surface(Incl, Steep63).Slope(Slope<45>).Slam(Slam63));
        Add(New(64).Range(LeftHalf).Surface(Incl, Steep63).Slope(Slope<45>));
        Add(Like(32, 110));
        Add(Floor(111).Slam(Obstacle111));
        Add(Floor(112).Slam(Obstacle112));
        Add(Floor(113).Slam(Obstacle113));
        Add(Floor(114).Slam(Obstacle111));
        Add(Floor(115).Slam(Obstacle115));
        Add(Like(31, 117).Slam(Obstacle117));
        Add(Floor(118).Slam(Obstacle118));
        Add(Floor(119).Slam(Obstacle119));
        Add(Floor(120).Slam(Obstacle120));
    }

    // Rail rows, each with a grind region, except 116 at the end, which has the surface and slope
    // of row 30 plus the jump flag.
    void Grinds() {
        Add(New(70).Grind().Surface(Incl, RailFall).Slope(Slope<26>).Slam(Slam70));
        Add(New(71).Grind().Surface(Incl, RailFall).Slope(Slope<26>));
        Add(New(72).Grind().Surface(Incl, LowRailFall).Slope(Slope<26>));
        Add(New(73).Grind().Custom(Contact73).Slope(Slope<26>));
        Add(Like(73, 74));
        // The floor half tests with the grind depth but rests without it.
        Add(New(75)
                .Grind(RightHalf)
                .Surface(Strict, HalfFloor, GrindHalf)
                .Split(LeftHalf, {Strict, GrindTop, TopFloor})
                .Slope(Flat)
                .Slam(Slam75));
        Add(New(76).Grind().Surface(Strict, GrindTop).Slope(Flat));
        // Only the left half grinds. Both halves are Unforced, so a forced snap alone moves
        // nothing here.
        Add(New(77).Grind(LeftHalf).Surface(Unforced, GrindHalf).Split(RightHalf, {Unforced, GrindTop, nullptr}).Slope(Flat));
        Add(New(78).Grind().Surface(Strict, GrindTop).Slope(Flat).Slam(BelowTopFace));
        Add(New(79).Grind().Surface(Strict, GrindTop).Slope(Flat));
        // Reports answers true at any depth without moving the rider, so no rest depth is needed.
        Add(New(80).Grind().Surface(Reports, nullptr).Slope(Slope<-26>).Slam(BelowTopFace));
        Add(New(81).Grind().Surface(Reports, nullptr).Slope(Slope<-26>));
        Add(New(82).Grind().Surface(Incl, LowRailRise).Slope(Slope<-26>));
        Add(New(83).Grind().Surface(Incl, RailRise).Slope(Slope<-26>));
        Add(New(84).Grind().Surface(Incl, RailRise).Slope(Slope<-26>));
        Add(New(116).Surface(Incl, HalfRise).Slope(Slope<-26>).Jump());
    }

    // Rows without a Surface call keep Contact::None and so give no ground; what they can still do
    // is slam, boost or answer a slope.
    void Hazards() {
        Add(New(12).Slam(Slam12));
        for (int n : {15, 16, 17, 18, 19, 20, 21, 33, 34, 35, 65, 66, 67, 68, 69}) Add(New(n).Slam(Everywhere));
        Add(New(23).Slam(RightSixth));
        Add(New(36).Slam(Slam36));
        Add(New(38).Slam(RightOfW25));
        Add(New(85).Slam(Slam85).Slope(Flat));
        Add(New(86).Slam(Everywhere).Slope(Flat));
        Add(New(87).Slam(Slam87).Slope(Zero));
        // Rows with nothing but a number: no ground, no slam and slope 0.
        for (int n : {0, 22, 37, 45, 99, 100, 105, 106, 107, 108, 109}) Add(New(n));
        Add(New(101).Boost());
        Add(Like(43, 88).Vehicle().Slam(BelowTopFace));
        Add(Like(43, 89).Vehicle());
        Add(Like(39, 90).Vehicle());
        Add(New(91).Surface(Reports, nullptr).Slope(Flat).Vehicle());
        Add(Like(28, 92).Vehicle());
        Add(Floor(93).Range(LeftThreeQuarters).Vehicle());
    }

    // The rows here and in the next two methods carry the class numbers listed in the tables of
    // tile_variants.cpp. A number added there needs a row here, or TileShapeOf answers it with the
    // empty shape.
    void Location2() {
        for (int n : {288, 289, 290}) Add(Like(15, n));
        Add(Like(73, 291));
        Add(New(292).Grind(RightOfSeventh).Surface(Strict, GrindTop).Slope(Flat).Slam(BelowTopFace));
        // Surface and slope are both replaced, so only the grind region of row 72 is left.
        Add(Like(72, 293).Surface(Strict, GrindTop).Slope(Flat));
        Add(Like(1, 2111));
        Add(Like(70, 2112));
        Add(Like(72, 2113));
        Add(Like(1, 2114).Slam(Obstacle2114));
        Add(Like(1, 2115).Slam(Obstacle2115));
        Add(Like(1, 2116).Slam(Obstacle2116));
        Add(New(2117));
    }

    void Location3() {
        Add(Floor(361).Range(LeftThird).Slope(Zero).Slam(RightOfThird));
        Add(Floor(364).Slope(Zero).Slam(Slam364));
        Add(Floor(365).Slope(Zero).Slam(MiddleThird));
        Add(Floor(366).Range(RightThird).Slam(Slam366));
        Add(Floor(367).Range(LeftTwoThirds));
        Add(Floor(368).Slam(Obstacle368));
        // Ground in the right third, slam in the middle third, and neither in the left.
        Add(Floor(369).Range(RightThird).Slope(Zero).Slam(MiddleThird));
        Add(New(375).Surface(Incl, HalfFall).Slope(Slope<26>).Slam(MiddleThird));
        Add(Floor(377).Slam(Slam377));
        Add(Like(42, 388));
        for (int n : {389, 390, 392}) Add(New(n).Slam(Everywhere));
        Add(Like(38, 391));
        Add(New(3109).Slam(MiddleThird));
        Add(Like(1, 3111));
        Add(Like(3, 3112));
        Add(Like(73, 3113));
        Add(Like(71, 3114));
        Add(Like(71, 3115));
        Add(Like(72, 3116));
        Add(New(3117));
        Add(Like(38, 3118));
        Add(New(3119).Slam(Slam3119));
        Add(Floor(3120).Range(LeftOfCentre).Slope(Zero).Slam(Slam3120));
    }

    void Location4() {
        Add(New(4026).Slam(Obstacle119));
        for (int n : {4027, 4032, 4077}) Add(Like(4026, n));
        Add(New(436).Slam(Slam436));
        Add(New(4042).Slam(Obstacle4042));
        Add(New(4043).Slam(Obstacle4043));
        Add(Floor(4088).Slope(Zero).Slam(Obstacle4088));
        Add(Floor(4089).Slope(Zero).Slam(Obstacle4089));
        Add(Floor(4090).Slope(Zero).Slam(Obstacle4090));
        Add(New(4091).Slam(Obstacle4091));
        Add(New(4092).Slam(Obstacle4092));
        Add(New(4093).Slam(Obstacle4093));
        Add(Like(1, 4111));
        Add(Like(35, 4112));
        Add(New(4113).Slam(Obstacle4113));
        Add(New(4114).Slam(Slam4114));
        Add(New(4115));
        // Clears the slam region inherited from row 52 and keeps its floor in the right half.
        Add(Like(52, 4116).Slam(nullptr));
        Add(Like(51, 4117).Slam(nullptr));
        for (int n : {4118, 4119, 4120}) Add(New(n));
    }
};

// Built on the first call and kept until the program ends. The language runs a local static's
// initialiser once, even if threads race to it.
const Catalogue& TheCatalogue() {
    static const Catalogue catalogue;
    return catalogue;
}

}  // namespace

// The reference stays valid because the catalogue no longer grows, so a ShapedTile can hold a
// pointer to its row. An unknown number gets a shape whose own number is 0.
const TileShape& TileShapeOf(int number) {
    static const TileShape empty{};
    const TileShape* s = TheCatalogue().Find(number);
    return s ? *s : empty;
}

}  // namespace tl
