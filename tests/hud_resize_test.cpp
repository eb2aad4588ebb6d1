// The HUD and the popup follow a window that is resized while it runs: a
// real SDL window (dummy video driver) resized between frames, every shown
// HUD part or popup part found inside the screen after each new size.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "platform/sdl/sdl_backend.h"
#include "game_fixture.h"

namespace tl::test {
namespace {

using SC = SkaterControl;

class HudResize : public InGameFixture {
protected:
    void SetUp() override { setenv("SDL_VIDEODRIVER", "dummy", 1); }

    // The parts of `root` that are drawn: shown, with a mesh or a text.
    static void Drawn(const SceneNode* root, std::vector<const SceneNode*>& out) {
        for (const auto& child : root->Children()) {
            const SceneNode* n = child.get();
            if (!Visible(n) || n->name == "PopupBackdrop") continue;  // the backdrop dims past the edges
            if ((n->renderer && n->renderer->enabled && n->renderer->mesh) || (n->text && !n->text->text.empty()))
                out.push_back(n);
            Drawn(n, out);
        }
    }

    // Names every drawn part below root that reaches outside the screen:
    // a mesh by all its corners, a text by its anchor point.
    std::string OutsideScreen(const SceneNode* root) {
        std::vector<const SceneNode*> parts;
        Drawn(root, parts);
        const Camera& cam = MainCamera();
        const float w = static_cast<float>(cam.PixelWidth()), h = static_cast<float>(cam.PixelHeight());
        std::string outside;
        auto check = [&](const SceneNode* n, Vec3 world) {
            const Vec3 p = cam.WorldToScreenPoint(world);
            if (p.x < -0.5f || p.y < -0.5f || p.x > w + 0.5f || p.y > h + 0.5f)
                outside += " " + n->name + "@(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
        };
        for (const SceneNode* n : parts) {
            if (n->text) check(n, n->Position());
            if (!n->renderer || !n->renderer->mesh) continue;
            for (const Vec3& v : n->renderer->mesh->vertices) check(n, n->TransformPoint(v));
        }
        if (parts.empty()) outside = " (nothing drawn)";
        return outside;
    }
};

// The window is resized every 20 frames, twice while the level-complete
// popup is open and once more after it has closed; each size is looked
// at three frames after it is asked for.
TEST_F(HudResize, EveryPartStaysOnTheScreenOfEachWindowSize) {
    StartWith({.autoMode = false});
    const std::vector<ScreenSize> sizes = {{800, 600}, {640, 1136}, {1280, 720}, {1024, 768}, {700, 1000},
                                           {1280, 720}, {720, 1280}};
    constexpr long kEvery = 20, kPopupFrom = 4 * kEvery, kPopupUntil = 6 * kEvery;
    std::map<long, ScreenSize> resizeAt, checkAt;
    for (size_t i = 0; i < sizes.size(); ++i) {
        resizeAt[kEvery * static_cast<long>(i + 1)] = sizes[i];
        checkAt[kEvery * static_cast<long>(i + 1) + 3] = sizes[i];
    }
    int checked = 0;
    sdl::WindowOptions window;
    window.vsync = false;
    long frameNow = 0;
    window.beforeStep = [&](Engine&) {
        if (frameNow == kPopupFrom) rider->ShowEndgameMenu(SC::MENU_LEVEL_COMPLETE);
        if (frameNow == kPopupUntil) rider->HideEndgameMenu();
    };
    window.resizeTo = [&](long frame) -> std::optional<ScreenSize> {
        frameNow = frame;
        auto it = resizeAt.find(frame);
        return it == resizeAt.end() ? std::nullopt : std::optional(it->second);
    };
    window.fixedRun.emplace();
    window.fixedRun->stop = [&](long frame) {
        auto it = checkAt.find(frame);
        if (it == checkAt.end()) return frame >= checkAt.rbegin()->first;
        const ScreenSize want = it->second;
        EXPECT_EQ(engine->screen.width, want.width) << "frame " << frame;
        EXPECT_EQ(engine->screen.height, want.height) << "frame " << frame;
        const bool popup = rider->showEndgameMenu;
        EXPECT_EQ(popup, frame > kPopupFrom && frame < kPopupUntil);
        const SceneNode* root = popup ? rider->endgameMenuParent : rider->inGameGuiParent;
        EXPECT_EQ(OutsideScreen(root), "") << (popup ? "popup" : "HUD") << " at " << want.width << " x "
                                           << want.height;
        ++checked;
        return false;
    };
    ASSERT_EQ(sdl::RunWindow(*engine, window), 0);
    EXPECT_EQ(checked, static_cast<int>(sizes.size()));
}

// At a size the HUD fits at full size it keeps its size on the screen
// (its scale follows the camera's zoom); a portrait window shrinks the HUD
// and the popup alike in x and y, never in depth.
TEST_F(HudResize, OnlyANarrowScreenShrinksTheHud) {
    StartWith({});
    const SceneNode* frame = rider->endgameMenuParent->Find("PopupFrame");
    ASSERT_NE(frame, nullptr);
    auto zoom = [&] { return MainCamera().orthographicSize / 20; };
    auto halfWidth = [&] { return MainCamera().orthographicSize * MainCamera().Aspect(); };
    EXPECT_FLOAT_EQ(rider->inGameGuiParent->localScale.x, 1);
    engine->SetScreenSize({800, 600});
    Frames(1);
    EXPECT_FLOAT_EQ(rider->inGameGuiParent->localScale.x, zoom());
    EXPECT_FLOAT_EQ(frame->localScale.x, 1);
    const Vec3 pauseAt = FromCamera(rider->controls.GUI_pauseTransform);
    EXPECT_NEAR(pauseAt.x, -halfWidth() + 5 * zoom(), 1e-3f);  // still its inset from the left edge
    engine->SetScreenSize({540, 960});
    Frames(1);
    const Vec3 s = rider->inGameGuiParent->localScale;
    EXPECT_LT(s.x, zoom());
    EXPECT_FLOAT_EQ(s.x, s.y);
    EXPECT_FLOAT_EQ(s.z, 1);
    EXPECT_LT(frame->localScale.x, 1);
    EXPECT_FLOAT_EQ(frame->localScale.z, 1);
    EXPECT_NEAR(FromCamera(rider->controls.GUI_pauseTransform).x, -halfWidth() + 5 * s.x, 1e-3f);
    // Hidden parts stay hidden and shown ones shown through the change.
    EXPECT_FALSE(Visible(rider->hud.GUI_bailedTransform));
    EXPECT_TRUE(Visible(rider->controls.GUI_pauseTransform));
}

// The six window shapes the game is laid out for: the HUD and the
// level-complete popup inside each, and at least a 16:9 window's road
// ahead of the rider (the view zooms out on narrower screens).
TEST_F(HudResize, EveryShapeShowsTheHudThePopupAndTheRoadAhead) {
    StartWith({});
    auto roadAhead = [&] {
        return rider->mainCamera->Position().x + MainCamera().orthographicSize * MainCamera().Aspect() -
               rider->theSkater->Position().x;
    };
    const float landscapeAhead = roadAhead();  // 1280 x 720
    for (const ScreenSize shape : kLayoutShapes) {
        const std::string at = std::to_string(shape.width) + " x " + std::to_string(shape.height);
        engine->SetScreenSize(shape);
        Frames(1);
        EXPECT_EQ(OutsideScreen(rider->inGameGuiParent), "") << "HUD at " << at;
        EXPECT_GE(roadAhead(), landscapeAhead - 1e-3f) << at;
    }
    rider->ShowEndgameMenu(SC::MENU_LEVEL_COMPLETE);
    for (const ScreenSize shape : kLayoutShapes) {
        engine->SetScreenSize(shape);
        Frames(1);
        EXPECT_EQ(OutsideScreen(rider->endgameMenuParent), "") << "popup at " << shape.width << " x " << shape.height;
    }
}

}  // namespace
}  // namespace tl::test
