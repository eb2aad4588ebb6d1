/*
 * Routes each log line to one sink: that of the engine current on this thread if it has one,
 * otherwise the thread's own. Problems are logged the same way and then also passed to a separate
 * problem sink. File logging and capture both work by swapping the thread's sink.
 */
#include "platform/log.h"

#include <cstdio>
#include <fstream>
#include <memory>

#include "platform/engine.h"

namespace tl {

namespace {
void StderrSink(std::string_view line) {
    std::fprintf(stderr, "%.*s\n", static_cast<int>(line.size()), line.data());
}
// Per thread, so games run side by side (the level solver) never share one.
LogSink& Sink() {
    thread_local LogSink sink = StderrSink;
    return sink;
}
LogSink& ProblemSink() {
    thread_local LogSink sink;
    return sink;
}
}  // namespace

void Log(std::string_view line) {
    if (Engine* engine = Engine::Current(); engine && engine->logSink) {
        engine->logSink(line);
        return;
    }
    // An empty sink is allowed and drops the line.
    if (Sink()) Sink()(line);
}

void LogProblem(std::string_view line) {
    Log(line);
    if (ProblemSink()) ProblemSink()(line);
}

LogSink SetProblemSink(LogSink sink) {
    LogSink previous = std::move(ProblemSink());
    ProblemSink() = std::move(sink);
    return previous;
}

bool LogToFile(const std::filesystem::path& file, bool echoToStderr) {
    std::error_code ec;
    if (file.has_parent_path()) std::filesystem::create_directories(file.parent_path(), ec);
    // Shared because std::function needs a copyable callable and a stream cannot be copied; the
    // file closes when the last copy of the sink goes.
    auto out = std::make_shared<std::ofstream>(file, std::ios::trunc);
    if (!*out) {
        SetLogSink(echoToStderr ? LogSink(StderrSink) : LogSink());
        return false;
    }
    SetLogSink([out, echoToStderr](std::string_view line) {
        *out << line << '\n';
        out->flush();  // a crash keeps what led up to it
        if (echoToStderr) StderrSink(line);
    });
    return true;
}

LogSink SetLogSink(LogSink sink) {
    LogSink previous = std::move(Sink());
    Sink() = std::move(sink);
    return previous;
}

LogCapture::LogCapture() {
    // Lines that an engine's own logSink takes do not arrive here.
    previous_ = SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
}

// Puts the earlier sink back, so nested captures must end in reverse order, on the thread that
// made them.
LogCapture::~LogCapture() { SetLogSink(std::move(previous_)); }

bool LogCapture::Contains(std::string_view fragment) const {
    for (const auto& l : lines_)
        if (l.find(fragment) != std::string::npos) return true;
    return false;
}

}  // namespace tl
