// The timedemo's peak memory: the process's own high-water mark.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/process_stats.h"

namespace tl {
namespace {

TEST(ProcessStatsTest, PeakIsReadFromTheHighWaterMarkLine) {
    const std::string status = "Name:\ttrickline\nVmPeak:\t  400000 kB\nVmHWM:\t   14848 kB\nVmRSS:\t 9000 kB\n";
    EXPECT_DOUBLE_EQ(PeakResidentMegabytesFromStatus(status), 14.5);
}

TEST(ProcessStatsTest, StatusWithoutAReadableMarkGivesMinusOne) {
    const std::vector<std::string> bad = {"", "VmRSS:\t 9000 kB\n", "VmHWM:\t kB\n", "VmHWM:\t 12 MB\n",
                                          "VmHWM:\t -5 kB\n", "Name:\tVmHWM: 3 kB\n"};
    for (const std::string& s : bad) EXPECT_EQ(PeakResidentMegabytesFromStatus(s), -1) << s;
}

#ifdef __linux__
// Touching 64 MB more than now must show in the peak: it is this process's.
TEST(ProcessStatsTest, OwnPeakGrowsWithWhatThisProcessTouches) {
    const double before = PeakResidentMegabytes();
    ASSERT_GT(before, 0);
    std::vector<char> block(static_cast<size_t>(before + 64) << 20, 1);
    EXPECT_GE(PeakResidentMegabytes(), before + 60) << static_cast<int>(block.back());
}
#endif

}  // namespace
}  // namespace tl
