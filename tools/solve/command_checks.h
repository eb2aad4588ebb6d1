// What the solvers check before a search that may take many minutes: the
// command line's numbers and names, and that every result can be written.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include <CLI/CLI.hpp>

namespace solve {

// A finite number of seconds from min to max (CLI::Range lets NaN through).
CLI::Validator SecondsRange(double min, double max);

// Parses the command line; an exit code when the tool is to stop (0 after
// --help, 2 with one line on stderr for a bad command line).
std::optional<int> ParseCommandLine(CLI::App& app, int argc, char** argv, const std::string& tool);

// "L-N" with location 1-4 and level 1-15, nothing before or after.
bool ParseLevelName(const std::string& text, int& location, int& level);

// Whether each path can be written: its folder exists or can be made, and
// the path is a writable regular file or not there yet. Makes the folders;
// writes no file. On failure *why names the path and the reason.
bool OutputsWritable(const std::vector<std::string>& paths, std::string* why);

// Writes text to path (its folders made first); false on any failure. An
// empty path is no output asked for.
bool WriteText(const std::string& path, const std::string& text);

}  // namespace solve
