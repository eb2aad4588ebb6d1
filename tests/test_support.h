// Small helpers shared by the tests.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include <unistd.h>

#include "platform/camera.h"
#include "platform/math.h"

namespace tl::test {

// The window shapes every layout is checked at: the smallest window, a
// phone held sideways, the common desktops, and two phones upright.
inline constexpr ScreenSize kLayoutShapes[] = {{640, 360},   {844, 390},  {1280, 720},
                                               {1920, 1080}, {720, 1280}, {1080, 2400}};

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
