// Each location's colours and mood, used by its tiles and parallax layers.
#pragma once

#include "canvas.h"

namespace artgen {

struct Palette {
    const char* name;
    Rgb skyTop, skyBottom;         // background gradient
    Rgb sun;                       // sun, moon or glow
    Rgb farHills, nearHills;       // background and midground silhouettes
    Rgb surface;                   // the top band of rideable ground
    Rgb ground, groundDark;        // the ground body and its details
    Rgb wall;                      // full solid cells
    Rgb hazard, hazardStripe;      // obstacle faces above the ground
    Rgb rail, railDark;            // grind rails and coping
    Rgb wood, woodDark;            // kickers and signs
    Rgb vehicle;                   // parked vehicle paint
    bool openSlamsAreHazards;      // slam parts of groundless cells look deadly, not solid
};

// Locations 1 to 4.
const Palette& PaletteOf(int location);

}  // namespace artgen
