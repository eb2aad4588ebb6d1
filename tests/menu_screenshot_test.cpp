// Offscreen screenshots of every menu screen, checked at their key pixels:
// the art is where the hit shapes are, locks darken, switches and flags
// show their state, and the text is drawn.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "menu_test_support.h"
#include "platform/sdl/sdl_backend.h"
#include "art/menu_layout.h"
#include "sdl_test_support.h"
#include "ui/decorative_animators.h"
#include "hud/focus_ring.h"

namespace tl::test {
namespace {

using G = GlobalSettings;

class MenuShots : public MenuFixture {
protected:
    void SetUp() override {
        MenuFixture::SetUp();
        sdl::InstallImageDecoder(engine.resources);  // before any scene takes its textures
    }
    Pixels Shoot(const std::string& name) {
        const std::string file = (dir / (name + ".png")).string();
        std::string error;
        EXPECT_TRUE(sdl::RenderScreenshot(engine, 1, kDt, file, error)) << error;
        return LoadPng(file);
    }
    // The pixel under a node's centre (screenshots count rows from the top).
    static Rgba At(const Pixels& shot, Vec2 screen) { return shot.At(static_cast<int>(screen.x), 720 - static_cast<int>(screen.y)); }
    static bool Greenish(Rgba c) { return c.g > c.r + 30 && c.g > c.b + 30; }
    static int Brightness(Rgba c) { return c.r + c.g + c.b; }
};

TEST_F(MenuShots, TitleCarouselAndSettings) {
    BootToMainMenu();
    Pixels title = Shoot("title");
    ASSERT_FALSE(title.Empty());
    // The play pill is green left of its label; the gold name is above it.
    const Vec2 play = ScreenPointOf("mainMenuPlayButton");
    EXPECT_TRUE(Greenish(At(title, play + Vec2{-160, 0}))) << Describe(At(title, play + Vec2{-160, 0}));
    EXPECT_GT(title.Spread({300, 40, 980, 200}, {255, 198, 46, 255}, 40).count, 2000);

    Tap("mainMenuPlayButton");
    Pixels carousel = Shoot("carousel_1");
    // Panel 1 shows its sky; the locked panel 2 at the right edge is dark.
    const Rgba sky = carousel.At(640, 300);
    EXPECT_GT(sky.b, 180) << Describe(sky);
    EXPECT_LT(Brightness(carousel.At(1100, 470)), Brightness(sky) / 2) << Describe(carousel.At(1100, 470));
    // The labels are drawn on the panel's strip.
    EXPECT_GT(carousel.Spread({440, 500, 600, 560}, {255, 245, 220, 255}, 40).count, 100);
    for (int n = 2; n <= 5; ++n) {
        MenuA()->JumpToLocation(n);
        Pixels panel = Shoot("carousel_" + std::to_string(n));
        EXPECT_FALSE(Near(panel.At(640, 300), sky, 30)) << "panel " << n << " looks like panel 1";
        if (n == 5) continue;  // the races' panel is open
        // A locked panel's LOCKED sits under its padlock, not over the dimmed name.
        EXPECT_LT(panel.Spread({430, 165, 850, 235}, {255, 245, 220, 255}, 40).count, 50) << "panel " << n;
        EXPECT_GT(panel.Spread({430, 440, 850, 488}, {255, 245, 220, 255}, 40).count, 500) << "panel " << n;
    }

    MenuA()->SetMenuMode(MenuScript_A::MENU_SETTINGS);
    Frames(1);
    const Vec2 sound = ScreenPointOf("settingsOnOffSoundButton");
    Pixels on = Shoot("settings");
    TapAt(sound, 0);
    Pixels off = Shoot("settings_sound_off");
    // The switch's left half: the green track when on, the grey one when off.
    EXPECT_TRUE(Greenish(At(on, sound + Vec2{-60, 12}))) << Describe(At(on, sound + Vec2{-60, 12}));
    EXPECT_FALSE(Greenish(At(off, sound + Vec2{-60, 12}))) << Describe(At(off, sound + Vec2{-60, 12}));
}

// Keys focus a control on each screen; above its top edge the picture must
// hold a ring pixel with at least 3:1 contrast against the control and
// against what the ring covers (the same pixel without focus).
TEST_F(MenuShots, TheFocusRingStandsOutRoundDarkAndThinControls) {
    using A = MenuScript_A;
    BootToMainMenu();
    A* menu = MenuA();
    auto toColor = [](Rgba c) { return Color{c.r / 255.0f, c.g / 255.0f, c.b / 255.0f, 1}; };
    struct Case {
        int mode, id;
        SceneNode* A::*camera;
        SceneNode* node;
    } cases[] = {
        {A::MENU_SETTINGS, A::BUTTON_SETTINGS_KEYS, &A::settingsMenuCamera, menu->settingsKeysButton},
        {A::MENU_SETTINGS, A::BUTTON_SETTINGS_VOLUME, &A::settingsMenuCamera, menu->settingsVolumeSlider->barNode},
        {A::MENU_SETTINGS, A::BUTTON_SETTINGS_CONTROLS_AUTO, &A::settingsMenuCamera, menu->settingsControlsPanelAuto},
        {A::MENU_CONTROLS, A::BUTTON_CONTROLS_CELL, &A::controlsMenuCamera, menu->controlsCells[0][0]},
        {A::MENU_CONTROLS, A::BUTTON_CONTROLS_CELL + 9, &A::controlsMenuCamera, menu->controlsCells[2][1]},
        {A::MENU_LOCATION, A::BUTTON_LOCATION_BACK, &A::locationMenuCamera, menu->locationMenuBackButton},
    };
    for (const Case& c : cases) {
        menu->SetMenuMode(c.mode);
        TapAt({5, 5}, 1);  // a touch: no focus shown
        Pixels plain = Shoot("focus_plain");
        engine.input.BeginFrame();
        engine.input.KeyDown(Key::Down);  // keys in use: the focus shows
        engine.input.KeyUp(Key::Down);
        engine.Step(kDt);
        menu->keyFocus.focused = c.id;
        Frames(1);
        ASSERT_EQ(menu->keyFocus.ring.Target(), c.node) << c.node->name;
        Pixels ringed = Shoot("focus_" + c.node->name);
        float top = c.node->Position().y;
        for (const Vec3& v : c.node->renderer->mesh->vertices) top = std::max(top, c.node->TransformPoint(v).y);
        const Camera* camera = (menu->*c.camera)->camera.get();
        const Vec3 edge = camera->WorldToScreenPoint({c.node->Position().x, top, c.node->Position().z});
        const Color control = toColor(At(ringed, {edge.x, edge.y - 3}));
        float best = 0;
        for (int up = 0; up <= 30; ++up) {
            const Vec2 p{edge.x, edge.y + static_cast<float>(up)};
            const Color ring = toColor(At(ringed, p));
            best = std::max(best, std::min(ContrastRatio(ring, control), ContrastRatio(ring, toColor(At(plain, p)))));
        }
        EXPECT_GE(best, 3) << c.node->name;
    }
}

TEST_F(MenuShots, LevelGridRacePagesCreditsAndTheAccountScreens) {
    SeedProgress(3, 2, 0, 16);
    Globals(engine).AddLevelAchievement(1, 1, G::ACHIEVE_TYPE_SCORE | G::ACHIEVE_TYPE_TOKENS | G::ACHIEVE_TYPE_LIVES);
    Globals(engine).SaveAchievements();
    Globals(engine).raceFlags[0] = 3;
    Globals(engine).SaveRaceFlags();
    BootToMainMenu();
    Tap("mainMenuAchievementsButton");
    Pixels achievements = Shoot("achievements");
    EXPECT_GT(achievements.Spread({100, 100, 700, 560}, {255, 245, 220, 255}, 40).count, 1500);
    BackKey();

    Tap("mainMenuPlayButton");
    Tap("GEN_LOCATION_PANEL_1", 0);
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_B));
    Frames(1);
    MenuScript_B* menu = MenuB();
    Pixels grid = Shoot("level_grid");
    const Camera* camera = menu->levelSelectMenuCamera->camera.get();
    auto screen = [&](SceneNode* n) {
        const Vec3 s = camera->WorldToScreenPoint(n->Position());
        return Vec2{s.x, s.y};
    };
    // An open level is cream, a locked one grey; level 1's three flags are drawn under it.
    const Rgba open = At(grid, screen(menu->levelSelectButtons[1]) + Vec2{-50, 40});
    const Rgba locked = At(grid, screen(menu->levelSelectButtonsLocked[5]) + Vec2{-50, 40});
    EXPECT_GT(Brightness(open), Brightness(locked) + 100) << Describe(open) << " " << Describe(locked);
    const Vec2 star = screen(menu->achievementScoreList.at(0));
    EXPECT_GT(At(grid, star).r, 200) << Describe(At(grid, star));
    // The gold frame round the next level (3, on the top row) is drawn and
    // stays off the location's banner.
    const Vec2 next = screen(menu->levelSelectButtonHighlighted);
    EXPECT_GT(grid.Spread({int(next.x) - 90, 720 - int(next.y) - 90, int(next.x) + 90, 720 - int(next.y) + 90},
                          {255, 198, 46, 255}, 30).count, 1000);
    const SceneNode* title = engine.CurrentScene().Find("levelSelectTitle");
    ASSERT_NE(title, nullptr);
    const Vec3 half{MenuLayout::kLevelTitleWidth / 2, MenuLayout::kLevelTitleHeight / 2, 0};
    const Vec3 topLeft = camera->WorldToScreenPoint(title->Position() + Vec3{-half.x, half.y, 0});
    const Vec3 bottomRight = camera->WorldToScreenPoint(title->Position() + Vec3{half.x, -half.y, 0});
    const PixelBox banner{int(topLeft.x), 720 - int(topLeft.y), int(bottomRight.x), 720 - int(bottomRight.y)};
    EXPECT_EQ(grid.Spread(banner, {255, 198, 46, 255}, 30).count, 0);

    menu->SetMenuMode(MenuScript_B::MENU_RACE);
    menu->SetRacePage(1);
    Pixels page1 = Shoot("race_page_1");
    menu->SetRacePage(2);
    Pixels page2 = Shoot("race_page_2");
    const Camera* raceCamera = menu->raceMenuCamera->camera.get();
    const Vec3 flag = raceCamera->WorldToScreenPoint(menu->achievementFlag3List[0]->Position() + Vec3{0, 0, 0});
    (void)page1;
    // Page 2 opens race 16 (first cell) and locks race 17.
    const Vec3 r16 = raceCamera->WorldToScreenPoint(menu->raceButtons[0]->Position());
    const Vec3 r17 = raceCamera->WorldToScreenPoint(menu->raceButtonsLocked[1]->Position());
    EXPECT_GT(Brightness(At(page2, {r16.x - 50, r16.y + 40})), Brightness(At(page2, {r17.x - 50, r17.y + 40})) + 100);
    (void)flag;

    engine.LoadScene(G::SCENE_ENDGAME);
    Frames(30);
    Pixels credits = Shoot("credits");
    EXPECT_GT(credits.Spread({200, 40, 1080, 500}, {255, 245, 220, 255}, 40).count, 3000);
}

// Every control of the title, the settings, the carousel and the level
// grid lies whole inside its camera's part of the screen at each shape.
class MenuShapes : public MenuFixture {
protected:
    // A node's drawn rectangle on the screen, by its mesh's corners.
    struct Box {
        float x0 = 1e9f, y0 = 1e9f, x1 = -1e9f, y1 = -1e9f;
        void Add(Vec3 p) { x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y); }
        bool Overlaps(const Box& o) const { return x0 < o.x1 - 1 && o.x0 < x1 - 1 && y0 < o.y1 - 1 && o.y0 < y1 - 1; }
        bool Holds(Vec3 p) const { return p.x > x0 && p.x < x1 && p.y > y0 && p.y < y1; }
    };
    static Box BoxOf(const Camera* cam, const SceneNode* n) {
        Box b;
        if (n->renderer && n->renderer->mesh)
            for (const Vec3& v : n->renderer->mesh->vertices) b.Add(cam->WorldToScreenPoint(n->TransformPoint(v)));
        return b;
    }
    static Box BoxOf(const Camera* cam, const std::vector<const SceneNode*>& nodes) {
        Box all;
        for (const SceneNode* n : nodes) {
            const Box b = BoxOf(cam, n);
            all.Add({b.x0, b.y0, 0});
            all.Add({b.x1, b.y1, 0});
        }
        return all;
    }
    std::vector<const SceneNode*> Nodes(std::initializer_list<std::string> names) {
        std::vector<const SceneNode*> out;
        for (const std::string& name : names) {
            const SceneNode* n = engine.Find(name);
            EXPECT_NE(n, nullptr) << name;
            if (n) out.push_back(n);
        }
        return out;
    }
    // Names the parts of `names` that reach outside what camera shows.
    std::string Outside(const std::string& cameraName, std::initializer_list<const char*> names) {
        std::vector<const SceneNode*> nodes;
        std::string missing;
        for (const char* name : names) {
            if (const SceneNode* n = engine.Find(name))
                nodes.push_back(n);
            else
                missing += std::string(" missing ") + name;
        }
        return missing + Outside(cameraName, nodes);
    }
    std::string Outside(const std::string& cameraName, const std::vector<const SceneNode*>& nodes) {
        SceneNode* camNode = engine.Find(cameraName);
        if (!camNode || !camNode->camera) return " no " + cameraName;
        const Camera& cam = *camNode->camera;
        const Rect r = cam.PixelRect();
        std::string outside;
        for (const SceneNode* n : nodes) {
            const std::string& name = n->name;
            std::vector<Vec3> points = {n->Position()};
            if (n->renderer && n->renderer->mesh)
                for (const Vec3& v : n->renderer->mesh->vertices) points.push_back(n->TransformPoint(v));
            for (const Vec3& w : points) {
                const Vec3 p = cam.WorldToScreenPoint(w);
                if (p.x < r.x - 0.5f || p.y < r.y - 0.5f || p.x > r.x + r.width + 0.5f || p.y > r.y + r.height + 0.5f ||
                    r.x < 0 || r.y < 0 || r.x + r.width > static_cast<float>(engine.screen.width) + 0.5f ||
                    r.y + r.height > static_cast<float>(engine.screen.height) + 0.5f) {
                    outside += " " + name + "@(" + std::to_string(p.x) + "," + std::to_string(p.y) + ")";
                    break;
                }
            }
        }
        return outside;
    }
};

TEST_F(MenuShapes, EveryMenuFitsEachWindowShape) {
    SeedProgress(3, 2);  // a fresh save's first tap on a panel rides 1-1 instead
    BootToMainMenu();
    for (const ScreenSize shape : kLayoutShapes) {
        const std::string at = std::to_string(shape.width) + " x " + std::to_string(shape.height);
        engine.SetScreenSize(shape);
        MenuA()->SetMenuMode(MenuScript_A::MENU_MAIN);
        Frames(2);
        EXPECT_EQ(Outside("mainMenuCamera", {"mainMenuPlayButton", "mainMenuOptionsButton", "mainMenuAchievementsButton",
                                             "mainMenuLeaderboardButton", "mainMenuHowToPlayButton"}),
                  "")
            << "title at " << at;
        MenuA()->SetMenuMode(MenuScript_A::MENU_SETTINGS);
        Frames(2);
        EXPECT_EQ(Outside("settingsMenuCamera",
                          {"settingsBackButton", "settingsInfoButton", "settingsKeysButton", "settingsMusicButton",
                           "settingsOnOffSoundButton", "settingsOnOffScreamButton", "settingsOnOffControlsButton",
                           "settingsOnOffGhostGapButton", "settingsOnOffOwnBestButton", "settingsVolumeSlider",
                           "settingsOnOffTipsButton", "settingsVolumeBar", "settingsChooseBackPanel"}),
                  "")
            << "settings at " << at;
        MenuA()->SetMenuMode(MenuScript_A::MENU_CONTROLS);
        Frames(2);
        EXPECT_EQ(Outside("controlsMenuCamera", {"controlsBackButton", "controlsCell0_0", "controlsCell0_3",
                                                 "controlsCell10_0", "controlsCell10_3", "controlsRestoreButton"}),
                  "")
            << "controls at " << at;
        MenuA()->SetMenuMode(MenuScript_A::MENU_LOCATION);
        MenuA()->JumpToLocation(1);
        Frames(2);
        EXPECT_EQ(Outside("locationMenuCamera", {"locationMenuBackButton", "GEN_LOCATION_PANEL_1"}), "")
            << "carousel at " << at;
    }
    engine.SetScreenSize({1280, 720});
    Frames(2);
    Tap("GEN_LOCATION_PANEL_1", 0);
    ASSERT_TRUE(RunUntilScene(G::SCENE_MENU_B));
    for (const ScreenSize shape : kLayoutShapes) {
        engine.SetScreenSize(shape);
        Frames(2);
        MenuScript_B* menu = MenuB();
        std::vector<const SceneNode*> grid = {menu->levelSelectBackButton};
        for (SceneNode* b : menu->levelSelectButtons)
            if (b && IsShown(b)) grid.push_back(b);
        for (SceneNode* b : menu->levelSelectButtonsLocked)
            if (b && IsShown(b)) grid.push_back(b);
        ASSERT_GT(grid.size(), 1u);
        EXPECT_EQ(Outside("levelSelectMenuCamera", grid), "")
            << "level grid at " << shape.width << " x " << shape.height;
        // Upright, the grid's five columns fill the width, not a band's.
        if (shape.height > shape.width) {
            const Box box = BoxOf(menu->levelSelectMenuCamera->camera.get(), {grid.begin() + 1, grid.end()});
            EXPECT_GT(box.x1 - box.x0, 0.75f * static_cast<float>(shape.width)) << shape.width << " x " << shape.height;
            const Box races = BoxOf(menu->levelSelectMenuCamera->camera.get(), menu->raceBackButton);
            EXPECT_TRUE(races.y1 < 0 || races.y0 > static_cast<float>(shape.height)) << "the race pages' back button shows";
        }
    }
}

// Upright windows: each screen is a column that fills the window's height
// (no 16:9 band), its controls using most of the width and never on top of
// one another or of a caption; the controls' pad table sits under its keys.
// Turned back, every control is where the landscape layout put it.
TEST_F(MenuShapes, UprightWindowsLayEachScreenOutInAColumn) {
    BootToMainMenu();
    MenuScript_A* menu = MenuA();
    struct Screen {
        int mode;
        const char* camera;
        std::vector<const SceneNode*> controls, captions;
        bool stacked = true;  // the title keeps its row of three icons under the play button
    };
    std::vector<Screen> screens = {
        {MenuScript_A::MENU_MAIN, "mainMenuCamera",
         Nodes({"mainMenuPlayButton", "mainMenuOptionsButton", "mainMenuAchievementsButton",
                "mainMenuLeaderboardButton", "mainMenuHowToPlayButton"}),
         Nodes({"mainMenuServicesNote", "mainMenuSaveNote"}), false},
        {MenuScript_A::MENU_SETTINGS, "settingsMenuCamera",
         Nodes({"settingsOnOffSoundButton", "settingsOnOffScreamButton", "settingsOnOffControlsButton",
                "settingsOnOffTipsButton", "settingsOnOffOwnBestButton", "settingsOnOffGhostGapButton",
                "settingsControlsPanelAuto", "settingsChooseBackPanel", "settingsVolumeBar", "settingsMusicButton",
                "settingsInfoButton", "settingsKeysButton", "settingsBackButton"}),
         Nodes({"settingsTitle", "settingsCaptionSOUND", "settingsCaptionSCREAM", "settingsCaptionSHOW CONTROLS",
                "settingsCaptionTIPS", "settingsCaptionRACE OWN BEST", "settingsCaptionGHOST GAP",
                "settingsCaptionCONTROLS", "settingsCaptionRIDE", "settingsVolumeCaption"})},
        {MenuScript_A::MENU_CONTROLS, "controlsMenuCamera",
         Nodes({"controlsCell0_0", "controlsCell0_1", "controlsCell10_2", "controlsCell10_3", "controlsRestoreButton",
                "controlsBackButton"}),
         Nodes({"controlsTitle", "controlsKeysHeader", "controlsPadHeader", "controlsCaption0", "controlsPadCaption10"})},
    };
    std::map<const SceneNode*, Vec3> landscape;
    for (const Screen& s : screens)
        for (const auto* list : {&s.controls, &s.captions})
            for (const SceneNode* n : *list) landscape[n] = n->localPosition;
    for (const ScreenSize shape : {ScreenSize{720, 1280}, ScreenSize{1080, 2400}}) {
        const std::string at = std::to_string(shape.width) + " x " + std::to_string(shape.height);
        engine.SetScreenSize(shape);
        for (const Screen& s : screens) {
            menu->SetMenuMode(s.mode);
            Frames(2);
            const Camera* cam = engine.Find(s.camera)->camera.get();
            SCOPED_TRACE(std::string(s.camera) + " at " + at);
            EXPECT_GT(cam->PixelRect().height, 0.85f * static_cast<float>(shape.height)) << "a 16:9 band, not the window";
            const Box all = BoxOf(cam, s.controls);
            EXPECT_GT(all.x1 - all.x0, 0.6f * static_cast<float>(shape.width)) << "controls across";
            if (s.stacked) {
                EXPECT_GT(all.y1 - all.y0, all.x1 - all.x0) << "taller than wide: a column";
            }
            // The taller view shows nothing of the screens above and below it.
            const Rect view = cam->PixelRect();
            for (const char* back : {"settingsBackButton", "controlsBackButton", "servicesBackButton"}) {
                const SceneNode* b = engine.Find(back);
                if (!b || b->Parent() == engine.Find(s.camera)) continue;
                const Box box = BoxOf(cam, b);
                EXPECT_FALSE(box.x1 > view.x && box.x0 < view.x + view.width && box.y1 > view.y &&
                             box.y0 < view.y + view.height)
                    << back << " shows";
            }
            for (size_t i = 0; i < s.controls.size(); ++i) {
                const Box b = BoxOf(cam, s.controls[i]);
                for (size_t j = i + 1; j < s.controls.size(); ++j)
                    EXPECT_FALSE(b.Overlaps(BoxOf(cam, s.controls[j])))
                        << s.controls[i]->name << " over " << s.controls[j]->name;
                for (const SceneNode* c : s.captions)
                    EXPECT_FALSE(b.Holds(cam->WorldToScreenPoint(c->Position()))) << c->name << " on " << s.controls[i]->name;
            }
        }
        // The pad's buttons for an action sit in the keys' columns, all of them
        // under the keys' last row.
        const Camera* cam = menu->controlsMenuCamera->camera.get();
        auto screen = [&](int a, int c) { return cam->WorldToScreenPoint(menu->controlsCells[a][c]->Position()); };
        for (int a : {0, 10}) EXPECT_NEAR(screen(a, 2).x, screen(a, 0).x, 1) << "action " << a << " at " << at;
        EXPECT_LT(screen(0, 2).y, screen(10, 0).y) << at;
    }
    engine.SetScreenSize({1280, 720});
    Frames(2);
    for (const auto& [n, was] : landscape) {
        EXPECT_FLOAT_EQ(n->localPosition.x, was.x) << n->name;
        EXPECT_FLOAT_EQ(n->localPosition.y, was.y) << n->name;
    }
}

}  // namespace
}  // namespace tl::test
