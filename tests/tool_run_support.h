// Running a command line (the game or one of its tools) in a test: its exit
// code and what it printed on each stream.
#pragma once

#include <sys/wait.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

namespace tl::test {

struct ToolRun {
    int exitCode = -1;
    std::string out, err;
};

// Runs command through the shell with its output files in dir.
inline ToolRun RunCommand(const std::filesystem::path& dir, const std::string& command) {
    const auto out = dir / "stdout.txt", err = dir / "stderr.txt";
    const int status = std::system((command + " > " + out.string() + " 2> " + err.string()).c_str());
    ToolRun r;
    r.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    std::ifstream o(out), e(err);
    r.out.assign(std::istreambuf_iterator<char>(o), {});
    r.err.assign(std::istreambuf_iterator<char>(e), {});
    return r;
}

// A program built beside the game binary.
inline std::string BuiltTool(const std::string& name) {
    return (std::filesystem::path(TRICKLINE_BINARY).parent_path() / name).string();
}

}  // namespace tl::test
