// The unit tests' main: each test's log lines are kept and printed only
// when that test fails, so a passing run stays quiet.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "platform/log.h"

namespace {

class LogOnFailure : public ::testing::EmptyTestEventListener {
public:
    void OnTestStart(const ::testing::TestInfo&) override {
        lines_.clear();
        previous_ = tl::SetLogSink([this](std::string_view line) { lines_.emplace_back(line); });
    }
    void OnTestEnd(const ::testing::TestInfo& info) override {
        tl::SetLogSink(std::move(previous_));
        if (!info.result()->Failed() || lines_.empty()) return;
        std::fprintf(stderr, "--- log of %s.%s (%zu lines)\n", info.test_suite_name(), info.name(), lines_.size());
        for (const std::string& line : lines_) std::fprintf(stderr, "%s\n", line.c_str());
    }

private:
    std::vector<std::string> lines_;
    tl::LogSink previous_;
};

}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new LogOnFailure);
    return RUN_ALL_TESTS();
}
