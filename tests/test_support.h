// Small helpers shared by the tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/math.h"

namespace tl::test {

inline void ExpectNear(Vec3 a, Vec3 b, float eps = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}

// Same rotation (q and -q are the same rotation).
inline void ExpectSameRotation(Quat a, Quat b, float degrees = 0.01f) {
    EXPECT_LE(Angle(a, b), degrees);
}

// A fresh, empty folder under the test build's tmp folder. CTest runs each
// test in its own process, in parallel, so the folder is per process.
inline std::filesystem::path FreshTempDir(const std::string& name) {
    std::filesystem::path dir =
        std::filesystem::path(TRICKLINE_TEST_TMP) / (name + "_" + std::to_string(::getpid()));
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    return dir;
}

}  // namespace tl::test
