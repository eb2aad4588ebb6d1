// The credits: the team, and every library and font the game ships, with
// their licences. About fifty lines fit the scroll's timing.
#include "ui/end_game_script.h"

#include <string>

namespace tl {

// Returned apart from CreditsText, whose own text does not contain this heading line.
const char* CreditsTitle() { return "TRICKLINE"; }

std::string CreditsText(bool tourRidden) {
    // Only a player who has ridden to the end is thanked for it; the info
    // button shows the same credits at any time.
    const char* opening = tourRidden ? "You rode the whole tour. Thank you for playing!\n\n" : "";
    return opening + std::string(
           "MADE BY THE TRICKLINE TEAM\n"
           "Game design and levels: the Trickline team\n"
           "Programming: the Trickline team\n"
           "Art, drawn in code: the Trickline team\n"
           "Sound and music: the Trickline team\n"
           "Testing: everyone who fell off a rail for us\n"
           "\n"
           "THE GAME RUNS ON\n"
           "SDL2, SDL2_image, SDL2_ttf\n"
           "  zlib licence\n"
           "FreeType\n"
           "  FreeType Project Licence\n"
           "libpng\n"
           "  libpng licence\n"
           "zlib\n"
           "  zlib licence\n"
           "OpenAL Soft\n"
           "  GNU LGPL 2.1 or later\n"
           "SQLite\n"
           "  public domain\n"
           "libmd\n"
           "  BSD 3-clause, ISC and public domain\n"
           "nlohmann/json\n"
           "  MIT licence\n"
           "CLI11\n"
           "  BSD 3-clause licence\n"
           "\n"
           "THE TEXT IS SET IN\n"
           "DejaVu Sans Bold\n"
           "  Bitstream Vera Fonts licence;\n"
           "  DejaVu changes in the public domain\n"
           "\n"
           "THE PICTURES WERE DRAWN WITH\n"
           "Cairo, at build time\n"
           "  GNU LGPL 2.1 or MPL 1.1\n"
           "\n"
           "BUILT AND TESTED WITH\n"
           "CMake, Ninja, GCC, GoogleTest,\n"
           "Google Benchmark\n"
           "\n"
           "Every level, picture and sound\n"
           "of Trickline is our own.\n"
           "\n"
           "FOREST HUMP   MIAMI SLICE\n"
           "OILING POINT   HELL HOLE\n"
           "\n"
           "See you on the next run.\n");
}

}  // namespace tl
