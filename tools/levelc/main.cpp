// trickline-levelc SOURCE -o TEXT [--draw]: compiles a level source into
// the level text the game reads. Exit code 0 on success, 1 with a one-line
// error naming the source line, 2 for a bad command line.
#include <fstream>
#include <iostream>

#include <CLI/CLI.hpp>

#include "level_source.h"
#include "platform/bounded_read.h"
#include "platform/printable_text.h"

// Steps run in order, and each failure returns before the next step starts. Results go to standard
// output and errors to standard error, so the level text can be piped.
int main(int argc, char** argv) {
    CLI::App app{"Compiles a Trickline level source into its level text."};
    std::string source, output;
    bool draw = false;
    app.add_option("SOURCE", source, "level source (pieces, one a line)")->required();
    app.add_option("-o,--output", output, "level text to write (default: standard output)");
    app.add_flag("--draw", draw, "print a picture of the map instead");
    try {
        // CLI11 reports --help by throwing as well. CallForHelp derives from ParseError, so its
        // handler must come first, or asking for help would exit with 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << "trickline-levelc: " << tl::PrintableText(e.what()) << " (see --help)\n";
        return 2;
    }

    std::string why;
    const auto bytes = tl::ReadFileBounded(source, levelc::kMaxLevelSourceBytes, &why);
    if (!bytes) {
        std::cerr << "trickline-levelc: " << tl::PrintableText(why) << "\n";
        return 1;
    }
    const std::string text(bytes->begin(), bytes->end());
    levelc::CompiledLevel level = levelc::CompileLevelSource(text, source);
    if (!level.Ok()) {
        std::cerr << "trickline-levelc: " << level.error << "\n";
        return 1;
    }
    const std::string result = draw ? levelc::DrawMap(level.map, level.location) : levelc::LevelText(level.map);
    if (output.empty()) {
        std::cout << result;
        return 0;
    }
    // Opened only once the source has compiled, so a bad source leaves an existing output file
    // untouched. Binary mode keeps each newline a single byte on Windows too.
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << result;
    // A failed open makes the write above do nothing, and a full disk may show only when buffered
    // bytes go out; flushing before the test catches both.
    if (!out.flush()) {
        std::cerr << "trickline-levelc: " << tl::PrintableText(output) << ": cannot be written\n";
        return 1;
    }
    return 0;
}
