// The command line of the trickline executable.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace tl {

struct AppOptions {
    bool headless = false;
    bool json = false;
    bool fullscreen = false;
    int windowWidth = 1280, windowHeight = 720;
    long frames = 600;
    float frameSeconds = 1.0f / 60.0f;
    unsigned long long seed = 1;
    std::optional<std::string> script;
    std::optional<std::string> screenshot;
    std::optional<std::string> dataDir;
    std::optional<std::string> saveDir;
};

struct ParseOutcome {
    std::optional<AppOptions> options;  // none: exit with exitCode
    int exitCode = 0;
    std::string output;  // help, version or the one-line error
};

ParseOutcome ParseCommandLine(const std::vector<std::string>& args);

}  // namespace tl
