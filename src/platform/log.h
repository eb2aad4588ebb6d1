// The debug log: plain text lines. A line goes to the sink of the game
// running on this thread (Engine::logSink) when it has one, else to the
// thread's sink (default: stderr), which tests capture.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace tl {

void Log(std::string_view line);

using LogSink = std::function<void(std::string_view)>;
// Replaces this thread's sink; returns the previous one.
LogSink SetLogSink(LogSink sink);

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
