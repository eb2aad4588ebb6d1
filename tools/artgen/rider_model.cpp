// The rider skeleton and its two rides. Points are computed in the rig's
// plane, then the rig turn (yaw) squeezes x about the rig's centre.
//   1. Vec and limb solving
//   2. The bike
//   3. The board
//   4. The body and DrawRider
#include "rider_model.h"

#include <algorithm>
#include <cmath>

#include "canvas.h"

namespace artgen {
namespace {

// ---- 1. Vec and limb solving -------------------------------------------

struct V {
    double x = 0, y = 0;
};
V operator+(V a, V b) { return {a.x + b.x, a.y + b.y}; }
V operator-(V a, V b) { return {a.x - b.x, a.y - b.y}; }
V operator*(V a, double s) { return {a.x * s, a.y * s}; }
double Len(V a) { return std::hypot(a.x, a.y); }
double Rad(double deg) { return deg * M_PI / 180; }
V Rotate(V a, double deg) {
    const double c = std::cos(Rad(deg)), s = std::sin(Rad(deg));
    return {a.x * c - a.y * s, a.x * s + a.y * c};
}
V LerpV(V a, V b, double t) { return a + (b - a) * t; }

// The middle joint of a two-bone limb from root to tip; bend +1 puts the
// joint on the left of the root-to-tip direction, -1 on the right.
V Joint(V root, V tip, double l1, double l2, double bend) {
    V d = tip - root;
    double dist = std::clamp(Len(d), 1e-6, l1 + l2 - 1e-6);
    d = d * (1 / std::max(Len(d), 1e-6));
    const double a = (l1 * l1 - l2 * l2 + dist * dist) / (2 * dist);
    const double h = std::sqrt(std::max(l1 * l1 - a * a, 0.0));
    const V n{-d.y * bend, d.x * bend};
    return root + d * a + n * h;
}

// The rig's yaw, applied last to every drawn point.
struct View {
    double c = 1;
    V operator()(V p) const { return {p.x * c, p.y}; }
};

void Line(cairo_t* cr, const View& v, V a, V b) {
    const V pa = v(a), pb = v(b);
    cairo_move_to(cr, pa.x, pa.y);
    cairo_line_to(cr, pb.x, pb.y);
}

// A limb as an outlined round-capped stroke.
void Limb(cairo_t* cr, const View& v, V a, V b, V c, double width, Rgb color) {
    for (int pass = 0; pass < 2; ++pass) {
        const V pa = v(a), pb = v(b), pc = v(c);
        cairo_move_to(cr, pa.x, pa.y);
        cairo_line_to(cr, pb.x, pb.y);
        cairo_line_to(cr, pc.x, pc.y);
        StrokeOnly(cr, pass == 0 ? kInk : color, pass == 0 ? width + 0.3 : width);
    }
}

constexpr Rgb kSkin = Hex(0xf1c39b);
constexpr double kInkW = 0.15;  // outline width, units

// ---- 2. The bike ---------------------------------------------------------

struct BikePoints {
    V rearAxle, frontAxle, bb, seat, head, bars, pedalNear, pedalFar;
    double wheelScale = 1;  // the wheels' width as the bike turns
};

// Bike-local points before pose: origin on the ground under the bottom bracket.
BikePoints Bike(const Pose& p) {
    const double yaw = std::cos(Rad(p.rideYaw));
    // Nose up pivots on the back wheel, nose down on the front one.
    const V pivot = p.pitch >= 0 ? V{-1.9, 0.05} : V{1.95, 0.05};
    const double steerX = 1.35;
    auto place = [&](V local, bool turns) {
        if (turns) local.x = steerX + (local.x - steerX) * yaw;
        V q = Rotate(local - pivot, p.pitch) + pivot;
        return q + V{0, p.lift - p.rideDrop + p.tuck * 1.1};
    };
    BikePoints b;
    b.rearAxle = place({-1.9, 1.25}, true);
    b.frontAxle = place({1.95, 1.25}, false);
    b.bb = place({-0.1, 1.35}, true);
    b.seat = place({-0.75, 3.0}, true);
    b.head = place({1.45, 3.1}, false);
    b.bars = place({1.2, 3.9}, false);
    const V crank = Rotate({0.6, 0}, -p.crank);
    b.pedalNear = place(V{-0.1, 1.35} + crank, true);
    b.pedalFar = place(V{-0.1, 1.35} - crank, true);
    b.wheelScale = std::fabs(yaw);
    return b;
}

void Wheel(cairo_t* cr, const View& v, V at, double r, double squeeze) {
    const V c = v(at);
    const double rx = std::max(r * squeeze * std::fabs(v.c), 0.12);
    EllipsePath(cr, c.x, c.y, rx, r);
    SetColor(cr, kInk);
    cairo_set_line_width(cr, 0.42);
    cairo_stroke(cr);
    EllipsePath(cr, c.x, c.y, rx, r);
    StrokeOnly(cr, Hex(0x3a3a44), 0.22);
    EllipsePath(cr, c.x, c.y, std::max(rx * 0.18, 0.06), r * 0.18);
    FillOnly(cr, Hex(0xc8ced8));
}

void DrawBike(cairo_t* cr, const View& v, const BikePoints& b, const Pose& p) {
    Wheel(cr, v, b.rearAxle, 1.2, b.wheelScale);
    Wheel(cr, v, b.frontAxle, 1.2, 1);
    const Rgb frame = Hex(0x1fb5e8);
    for (int pass = 0; pass < 2; ++pass) {
        Line(cr, v, b.rearAxle, b.bb);
        Line(cr, v, b.bb, b.seat);
        Line(cr, v, b.seat, b.rearAxle);
        Line(cr, v, b.bb, b.head);
        Line(cr, v, b.seat, b.head);
        Line(cr, v, b.head, b.frontAxle);
        StrokeOnly(cr, pass == 0 ? kInk : frame, pass == 0 ? 0.5 : 0.26);
    }
    // Stem and bars; a barspin shows the crossbar turning.
    Line(cr, v, b.head, b.bars);
    StrokeOnly(cr, kInk, 0.3);
    const double across = 0.65 * std::sin(Rad(p.barYaw));
    Line(cr, v, b.bars + V{-across, 0}, b.bars + V{across, 0});
    Line(cr, v, b.bars, b.bars + V{-0.35 * std::cos(Rad(p.barYaw)), 0.12});
    StrokeOnly(cr, kInk, 0.28);
    const V seat = v(b.seat);
    EllipsePath(cr, seat.x - 0.1 * v.c, seat.y + 0.12, 0.55 * std::fabs(v.c) + 0.1, 0.16);
    FillOutline(cr, Hex(0x2a2a30), 0.1);
    for (V pedal : {b.pedalNear, b.pedalFar}) {
        Line(cr, v, b.bb, pedal);
        StrokeOnly(cr, kInk, 0.16);
    }
}

// ---- 3. The board --------------------------------------------------------

struct BoardPoints {
    V centre, nose, tail;  // deck centre and ends, in the rig plane
    V frontFoot, backFoot; // where feet stand on the deck
};

BoardPoints Board(const Pose& p) {
    const V centre{0, 0.62};
    const V pivot = p.pitch >= 0 ? V{-1.5, 0.1} : V{1.5, 0.1};
    auto place = [&](V local, bool ride) {
        V q = Rotate(local - pivot, p.pitch) + pivot;
        return q + V{0, p.lift + p.tuck * 1.0 - (ride ? p.rideDrop : 0)};
    };
    const double yaw = std::cos(Rad(p.rideYaw));
    BoardPoints b;
    b.centre = place(centre, true);
    b.nose = place({1.8 * yaw, 0.62}, true);
    b.tail = place({-1.8 * yaw, 0.62}, true);
    b.frontFoot = place({0.95, 0.78}, false);
    b.backFoot = place({-0.95, 0.78}, false);
    return b;
}

void DrawBoard(cairo_t* cr, const View& v, const BoardPoints& b, const Pose& p) {
    // Roll turns the deck about its long axis; its thickness and face follow.
    const double roll = Rad(p.roll);
    const double thick = 0.3 + 0.5 * std::fabs(std::sin(roll));
    const bool upright = std::cos(roll) >= 0;
    const V n = v(b.nose), t = v(b.tail);
    const V mid = (n + t) * 0.5;
    const double angle = std::atan2(n.y - t.y, n.x - t.x);
    const double len = std::max(Len(n - t), 0.9);
    cairo_save(cr);
    cairo_translate(cr, mid.x, mid.y);
    cairo_rotate(cr, angle);
    // Wheels on the underside, whichever way up the board is.
    const double wy = upright ? -0.3 : 0.3 + thick * 0.5;
    for (double wx : {-len * 0.3, len * 0.3}) {
        CirclePath(cr, wx, wy - (upright ? thick * 0.3 : 0), 0.28);
        FillOutline(cr, Hex(0xf4efe2), kInkW);
    }
    RoundRectPath(cr, -len / 2, -thick / 2, len, thick, thick / 2);
    // Side on, the deck shows its wooden edge; rolled, its grip or its graphic.
    const bool edgeOn = std::fabs(std::sin(roll)) < 0.3;
    const bool gripSide = upright == (std::sin(roll) >= 0);
    FillOutline(cr, edgeOn ? Hex(0xc98b4e) : gripSide ? Hex(0x2a2a30) : Hex(0xe8533a), kInkW);
    cairo_restore(cr);
}

// ---- 4. The body and DrawRider --------------------------------------------

struct Outfit {
    Rgb shirt, pants, helmet, shoes;
};

constexpr Outfit kBmxOutfit{Hex(0xe8412c), Hex(0x2c4f9a), Hex(0xfafafa), Hex(0x2a2a30)};
constexpr Outfit kSkaterOutfit{Hex(0x3cb371), Hex(0xc9a46a), Hex(0x2a6fdb), Hex(0xfafafa)};

struct Body {
    V hip, shoulder, head, footNear, footFar, handNear, handFar;
};

Body PlaceBody(RiderKind kind, const Pose& p, V footNear, V footFar, V gripNear, V gripFar) {
    const bool bmx = kind == RiderKind::Bmx;
    const double tuckLift = p.tuck * (bmx ? 1.1 : 1.0);
    V hip = bmx ? V{-0.45, 4.75 - p.crouch * 1.35} : V{0.0, 4.45 - p.crouch * 1.4};
    hip = hip + V{0, p.lift + tuckLift * 0.35};
    // Standing on the ground beside the ride.
    const V offHip{bmx ? -2.7 : -2.6, 4.65}, offNear{bmx ? -2.4 : -2.2, 0.12}, offFar{bmx ? -3.1 : -3.0, 0.12};
    hip = LerpV(hip, offHip, p.off);
    footNear = LerpV(footNear, offNear, p.off);
    footFar = LerpV(footFar, offFar, p.off);
    // Superman: legs float out behind the hips.
    footNear = LerpV(footNear, hip + V{-3.0, 0.5}, p.legsBack);
    footFar = LerpV(footFar, hip + V{-2.9, 0.1}, p.legsBack);
    // Skater push: the back foot reaches the ground behind the board.
    footFar = LerpV(footFar, V{-1.3 - 0.9 * p.footBack, 0.12}, std::min(1.0, p.footBack * 2));
    const V up = Rotate({0, 1}, -p.lean);
    Body b;
    b.hip = hip;
    b.footNear = footNear;
    b.footFar = footFar;
    b.shoulder = hip + up * 1.95;
    b.head = b.shoulder + Rotate(up, -p.headTilt) * 0.85 + V{0.1, 0};
    const V spreadNear = b.shoulder + V{1.35, 0.9}, spreadFar = b.shoulder + V{-1.3, 1.0};
    const V raised = b.shoulder + V{0.35, 2.0};
    // Off the ride the hands hang at the sides.
    gripNear = LerpV(gripNear, b.shoulder + V{0.35, -1.95}, p.off);
    gripFar = LerpV(gripFar, b.shoulder + V{-0.3, -1.95}, p.off);
    b.handNear = LerpV(LerpV(gripNear, spreadNear, p.armsOut), raised, p.armsUp);
    b.handFar = LerpV(LerpV(gripFar, spreadFar, p.armsOut), raised + V{-0.6, 0}, p.armsUp);
    return b;
}

void DrawLeg(cairo_t* cr, const View& v, V hip, V foot, double bend, Rgb pants, Rgb shoe) {
    const V knee = Joint(hip, foot, 1.6, 1.6, bend);
    Limb(cr, v, hip, knee, foot, 0.62, pants);
    const V f = v(foot);
    EllipsePath(cr, f.x + 0.22 * v.c, f.y, 0.42 * std::fabs(v.c) + 0.08, 0.2);
    FillOutline(cr, shoe, 0.1);
}

void DrawArm(cairo_t* cr, const View& v, V shoulder, V hand, Rgb shirt) {
    const V elbow = Joint(shoulder, hand, 1.1, 1.05, -1);
    Limb(cr, v, shoulder, elbow, hand, 0.42, shirt);
    const V h = v(hand);
    CirclePath(cr, h.x, h.y, 0.2);
    FillOutline(cr, kSkin, 0.08);
}

void DrawTorsoAndHead(cairo_t* cr, const View& v, const Body& b, const Outfit& o, RiderKind kind,
                      double headTilt) {
    Limb(cr, v, b.hip, LerpV(b.hip, b.shoulder, 0.5), b.shoulder, 1.05, o.shirt);
    const V h = v(b.head);
    CirclePath(cr, h.x, h.y, 0.68);
    FillOutline(cr, kSkin, kInkW);
    // Helmet (BMX) or cap (skater) on the back of the head, visor forward.
    cairo_save(cr);
    cairo_translate(cr, h.x, h.y);
    cairo_scale(cr, v.c >= 0 ? 1 : -1, 1);
    cairo_rotate(cr, -Rad(headTilt));
    if (kind == RiderKind::Bmx) {
        cairo_arc(cr, 0, 0.05, 0.76, Rad(-10), Rad(190));
        cairo_close_path(cr);
        FillOutline(cr, o.helmet, kInkW);
        cairo_rectangle(cr, 0.35, -0.05, 0.55, 0.16);
        FillOutline(cr, Hex(0x2a2a30), 0.06);
    } else {
        cairo_arc(cr, 0, 0.1, 0.72, Rad(0), Rad(180));
        cairo_close_path(cr);
        FillOutline(cr, o.helmet, kInkW);
        cairo_rectangle(cr, 0.2, 0.05, 0.75, 0.14);
        FillOutline(cr, o.helmet, 0.06);
    }
    CirclePath(cr, 0.38, -0.08, 0.09);
    FillOnly(cr, kInk);
    cairo_restore(cr);
}

}  // namespace

Pose Lerp(const Pose& a, const Pose& b, double t) {
    auto l = [t](double x, double y) { return x + (y - x) * t; };
    Pose p;
    p.lift = l(a.lift, b.lift);
    p.rigYaw = l(a.rigYaw, b.rigYaw);
    p.rideYaw = l(a.rideYaw, b.rideYaw);
    p.roll = l(a.roll, b.roll);
    p.pitch = l(a.pitch, b.pitch);
    p.rideDrop = l(a.rideDrop, b.rideDrop);
    p.tuck = l(a.tuck, b.tuck);
    p.crouch = l(a.crouch, b.crouch);
    p.lean = l(a.lean, b.lean);
    p.crank = l(a.crank, b.crank);
    p.armsOut = l(a.armsOut, b.armsOut);
    p.armsUp = l(a.armsUp, b.armsUp);
    p.legsBack = l(a.legsBack, b.legsBack);
    p.off = l(a.off, b.off);
    p.footBack = l(a.footBack, b.footBack);
    p.barYaw = l(a.barYaw, b.barYaw);
    p.headTilt = l(a.headTilt, b.headTilt);
    return p;
}

void DrawRider(cairo_t* cr, RiderKind kind, const Pose& p) {
    const View v{std::cos(Rad(p.rigYaw))};
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    if (kind == RiderKind::Bmx) {
        const BikePoints bike = Bike(p);
        // Feet stay where the pedals would be when the bike whips away.
        Pose still = p;
        still.rideYaw = 0;
        still.rideDrop = 0;
        const BikePoints feet = Bike(still);
        const Body b = PlaceBody(kind, p, feet.pedalNear, feet.pedalFar, feet.bars + V{0.05, 0},
                                 feet.bars + V{-0.15, 0.05});
        DrawArm(cr, v, b.shoulder, b.handFar, Shade(kBmxOutfit.shirt, 0.75));
        DrawLeg(cr, v, b.hip, b.footFar, 1, Shade(kBmxOutfit.pants, 0.75), kBmxOutfit.shoes);
        DrawBike(cr, v, bike, p);
        DrawLeg(cr, v, b.hip, b.footNear, 1, kBmxOutfit.pants, kBmxOutfit.shoes);
        DrawTorsoAndHead(cr, v, b, kBmxOutfit, kind, p.headTilt);
        DrawArm(cr, v, b.shoulder, b.handNear, kBmxOutfit.shirt);
        return;
    }
    const BoardPoints board = Board(p);
    const V shoulderGuess = V{0, 4.45 - p.crouch * 1.4 + p.lift + 1.9};
    const Body b = PlaceBody(kind, p, board.frontFoot, board.backFoot, shoulderGuess + V{0.9, -1.6},
                             shoulderGuess + V{-0.9, -1.6});
    DrawArm(cr, v, b.shoulder, b.handFar, Shade(kSkaterOutfit.shirt, 0.75));
    DrawBoard(cr, v, board, p);
    DrawLeg(cr, v, b.hip, b.footFar, -1, Shade(kSkaterOutfit.pants, 0.8), kSkaterOutfit.shoes);
    DrawLeg(cr, v, b.hip, b.footNear, 1, kSkaterOutfit.pants, kSkaterOutfit.shoes);
    DrawTorsoAndHead(cr, v, b, kSkaterOutfit, kind, p.headTilt);
    DrawArm(cr, v, b.shoulder, b.handNear, kSkaterOutfit.shirt);
}

}  // namespace artgen
