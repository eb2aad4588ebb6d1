/*
 * Turns command-line text into checked values and handles the output files of a run. SecondsRange
 * and ParseLevelName accept a number only when from_chars consumes the whole text. OutputsWritable
 * tests the paths and creates their folders up front, while WriteText opens and truncates the file
 * itself.
 */
#include "command_checks.h"

#include <unistd.h>

#include <charconv>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <filesystem>
#include <fstream>

namespace solve {

namespace fs = std::filesystem;

CLI::Validator SecondsRange(double min, double max) {
    char range[96];
    std::snprintf(range, sizeof range, "a number of seconds from %g to %g", min, max);
    // The closure keeps its own string copy of `range`, because the validator outlives this local
    // array.
    return CLI::Validator(
        [min, max, range = std::string(range)](std::string& text) -> std::string {
            double v = 0;
            const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
            // from_chars also reads "nan", and NaN fails neither comparison, so isfinite has to
            // refuse it.
            if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(v) || v < min || v > max)
                return "'" + text + "' is not " + range;
            // CLI11 takes an empty string as success and any other text as the error message.
            return {};
        },
        "SECONDS");
}

std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv, const std::string& tool) {
    try {
        // CallForHelp derives from ParseError, so its handler has to come first or --help would
        // return 2.
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        std::cout << app.help();
        return 0;
    } catch (const CLI::ParseError& e) {
        std::cerr << tool << ": " << e.what() << " (see --help)\n";
        return 2;
    }
    return std::nullopt;
}

// Splits at the first dash: "2-10" gives 2 and 10, while "2-10-1" fails because "10-1" is not
// consumed whole. On false, location and level may already have been overwritten.
bool ParseLevelName(const std::string& text, int& location, int& level) {
    const auto dash = text.find('-');
    if (dash == std::string::npos) return false;
    auto number = [](const std::string& s, int& out, int high) {
        const auto [end, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
        return ec == std::errc() && end == s.data() + s.size() && out >= 1 && out <= high;
    };
    return number(text.substr(0, dash), location, 4) && number(text.substr(dash + 1), level, 15);
}

bool OutputsWritable(const std::vector<std::string>& paths, std::string* why) {
    for (const std::string& path : paths) {
        if (path.empty()) continue;
        auto fail = [&](const std::string& reason) {
            if (why) *why = path + ": " + reason;
            return false;
        };
        const fs::path p(path);
        const fs::path folder = p.has_parent_path() ? p.parent_path() : fs::path(".");
        std::error_code ec;
        fs::create_directories(folder, ec);
        // Judged by whether the folder is there now, since create_directories also returns false
        // for one that already existed.
        if (!fs::is_directory(folder, ec))
            return fail("its folder cannot be made (" + (ec ? ec.message() : "a file is in the way") + ")");
        // An existing file must be writable itself; a missing one needs write and search
        // permission on the folder it will be created in.
        const fs::file_status status = fs::status(p, ec);
        if (fs::exists(status)) {
            if (!fs::is_regular_file(status)) return fail("is not a regular file");
            if (::access(path.c_str(), W_OK) != 0) return fail("cannot be written");
        } else if (::access(folder.c_str(), W_OK | X_OK) != 0) {
            return fail("its folder cannot be written");
        }
    }
    return true;
}

bool WriteText(const std::string& path, const std::string& text) {
    if (path.empty()) return true;
    const fs::path p(path);
    std::error_code ec;
    // An error here is not tested, because opening the file then fails and the result reports it.
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream out(path, std::ios::trunc);
    out << text;
    // Flushing brings out write errors still hidden by the stream's buffer, such as a full disk.
    return static_cast<bool>(out.flush());
}

}  // namespace solve
