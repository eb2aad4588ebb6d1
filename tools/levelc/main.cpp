// trickline-levelc SOURCE -o TEXT [--draw]: compiles a level source into
// the level text the game reads. Exit code 0 on success, 1 with a one-line
// error naming the source line.
#include <fstream>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "level_source.h"

int main(int argc, char** argv) {
    CLI::App app{"Compiles a Trickline level source into its level text."};
    std::string source, output;
    bool draw = false;
    app.add_option("SOURCE", source, "level source (pieces, one a line)")->required();
    app.add_option("-o,--output", output, "level text to write (default: standard output)");
    app.add_flag("--draw", draw, "print a picture of the map instead");
    CLI11_PARSE(app, argc, argv);

    std::ifstream in(source, std::ios::binary);
    if (!in) {
        std::cerr << "trickline-levelc: " << source << ": cannot be read\n";
        return 1;
    }
    std::ostringstream text;
    text << in.rdbuf();
    levelc::CompiledLevel level = levelc::CompileLevelSource(text.str(), source);
    if (!level.Ok()) {
        std::cerr << "trickline-levelc: " << level.error << "\n";
        return 1;
    }
    const std::string result = draw ? levelc::DrawMap(level.map, level.location) : levelc::LevelText(level.map);
    if (output.empty()) {
        std::cout << result;
        return 0;
    }
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << result;
    if (!out.flush()) {
        std::cerr << "trickline-levelc: " << output << ": cannot be written\n";
        return 1;
    }
    return 0;
}
