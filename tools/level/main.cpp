// trickline-level FILE [--location N] [--json]: loads a level text (or a
// level source, compiled first as the build does) through the game's
// loader and reports its size, special cells and problems.
// Exit code 0: loadable and clean; 1: loadable with problems; 2: the text
// does not load (or the command line is wrong).
#include <iostream>

#include <CLI/CLI.hpp>

#include "level_check.h"
#include "platform/bounded_read.h"
#include "platform/printable_text.h"

int main(int argc, char** argv) {
    CLI::App app{"Checks a Trickline level text before it is played."};
    std::string file;
    int location = 0;  // 0: from the path (".../Location3/..."), else 1
    bool json = false;
    app.add_option("FILE", file, "level text (comma-separated tile ids, one line per row) or level source (.level)")
        ->required();
    app.add_option("--location", location, "location whose tiles and objects apply (1 to 4; default: a source's own, "
                                           "else the LocationL folder in FILE's path, else 1)")
        ->check(CLI::Range(1, 4));
    app.add_flag("--json", json, "print one JSON object");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        std::cerr << "trickline-level: " << e.what() << "\n";
        return 2;
    }

    std::string error;
    auto bytes = tl::ReadFileBounded(file, tl::kMaxLevelTextBytes, &error);
    if (!bytes) {
        std::cerr << "trickline-level: " << tl::PrintableText(error) << "\n";
        return 2;
    }
    const std::string text(bytes->begin(), bytes->end());

    tl::LevelInspection result = tl::InspectLevelFile(text, file, location);
    if (json) std::cout << result.ToJson().dump() << "\n";
    else std::cout << result.ToText(file);
    return result.ExitCode();
}
