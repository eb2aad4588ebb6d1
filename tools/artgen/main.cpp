// artgen: draws every generated texture of the game and its menus with Cairo.
//   artgen --out DIR             all textures into DIR (the build's textures folder)
//   artgen --contact-sheet DIR   review sheets of the tiles and rider frames
//   artgen --level-catalogue DIR --levels DIR --solutions DIR
//                                level previews and their catalogue page
//   artgen --icons DIR           the desktop icon, DIR/NxN/apps/trickline.png
#include <CLI/CLI.hpp>

#include <cstdio>
#include <filesystem>
#include <string>

#include "artgen.h"

int main(int argc, char** argv) {
    CLI::App app{"Draws Trickline's in-game textures"};
    std::string out, sheets, catalogue, levels, solutions, icons;
    app.add_option("--out", out, "folder the textures are written to");
    app.add_option("--contact-sheet", sheets, "folder for the review contact sheets");
    app.add_option("--level-catalogue", catalogue, "folder for the level previews and catalogue.md");
    app.add_option("--levels", levels, "level texts for the catalogue (LocationL/LevelN.txt)");
    app.add_option("--solutions", solutions, "solver figures for the catalogue");
    app.add_option("--icons", icons, "folder for the desktop icon's sizes");
    CLI11_PARSE(app, argc, argv);
    if (!catalogue.empty()) {
        if (!artgen::DrawLevelCatalogue(levels, solutions, catalogue)) return 1;
        if (out.empty() && sheets.empty() && icons.empty()) return 0;
    }
    if (out.empty() && sheets.empty() && icons.empty()) {
        std::fprintf(stderr, "artgen: give --out DIR, --contact-sheet DIR and/or --icons DIR\n");
        return 2;
    }
    bool ok = true;
    if (!out.empty()) {
        const std::filesystem::path dir(out);
        ok = artgen::DrawGuiAtlas(dir) && ok;
        ok = artgen::DrawObjectSprites(dir) && ok;
        ok = artgen::DrawBackgrounds(dir) && ok;
        ok = artgen::DrawRiderSheets(dir) && ok;
        ok = artgen::DrawTileAtlases(dir) && ok;
        ok = artgen::DrawMenuArt(dir) && ok;
    }
    if (!icons.empty()) ok = artgen::DrawAppIcons(icons) && ok;
    if (!sheets.empty()) {
        const std::filesystem::path dir(sheets);
        ok = artgen::DrawTileContactSheets(dir) && ok;
        ok = artgen::DrawRiderContactSheets(dir) && ok;
        ok = artgen::DrawLocationPreviews(dir) && ok;
        ok = artgen::DrawMenuContactSheet(dir) && ok;
    }
    return ok ? 0 : 1;
}
