// The debug log: plain text lines. A line goes to the sink of the game
// running on this thread (Engine::logSink) when it has one, else to the
// thread's sink (default: stderr), which tests capture.
// The game's own messages go to Log; a problem the player must hear of
// (no display, a save that failed) goes to LogProblem, which logs it and
// also tells the player through the problem sink.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

void Log(std::string_view line);

using LogSink = std::function<void(std::string_view)>;
// Replaces this thread's sink; returns the previous one.
LogSink SetLogSink(LogSink sink);

void LogProblem(std::string_view line);
// Replaces this thread's problem sink (default: none, the log has it);
// returns the previous one.
LogSink SetProblemSink(LogSink sink);

// The log into `file` (made anew; its folder too), and to stderr as well
// when echo is set. False, with the log left on stderr only if echo, when
// the file cannot be written.
bool LogToFile(const std::filesystem::path& file, bool echoToStderr);

// Collects every line logged while it lives; for tests.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::vector<std::string>& Lines() const { return lines_; }
    bool Contains(std::string_view fragment) const;

private:
    std::vector<std::string> lines_;
    LogSink previous_;
};

}  // namespace tl
