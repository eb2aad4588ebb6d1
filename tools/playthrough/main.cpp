// playthrough: a fresh installation played in a window as a player plays
// it, with the mouse alone: the start scene, the title, the settings (manual
// controls, which the solutions ride), Play, the carousel, then each level
// of location 1 in turn from the level menu, ridden with its committed
// solution's inputs timed to the level's own frames, the level-complete
// popup and back to the level menu, until location 2 shows unlocked. Every
// frame steps 1/60 s and is drawn (as fast as it can be), so the run is the
// same every time. Each ride must end as its golden outcome says.
//
//   SDL_VIDEODRIVER=offscreen playthrough [--levels N] [--save-dir EMPTY_DIR]
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iostream>
#include <string>
#include <vector>

#include <unistd.h>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "app/command_line.h"
#include "app/game_run.h"
#include "app/window_prefs.h"
#include "golden.h"
#include "mouse.h"
#include "platform/audio/audio_out.h"
#include "platform/bounded_read.h"
#include "platform/engine.h"
#include "platform/headless/input_script.h"
#include "platform/log.h"
#include "rider/run_report.h"
#include "rider/skater_control.h"
#include "scenes/ingame_scene.h"
#include "scenes/scene_registry.h"
#include "settings/game_session.h"
#include "ui/menu_common.h"
#include "ui/menu_script_a.h"
#include "ui/menu_script_b.h"

namespace {

namespace fs = std::filesystem;
using tl::GlobalSettings;
using tl::MenuScript_A;
using tl::MenuScript_B;
using tl::SkaterControl;

// StartRide turns away a solution recorded for another screen size, because its finger positions
// are used unscaled as mouse positions. The carousel drag in AddUnlockSteps also has its pixels
// written for this size.
constexpr int kWidth = 1280, kHeight = 720;
// Both the engine's frame step and the popup clock use this, so every wait here counts game time,
// whatever speed the frames are drawn at.
constexpr float kStep = 1.0f / 60.0f;
constexpr long kReactionFrames = 30;       // a player looks before clicking
constexpr long kStuckFrames = 60 * 60 * 3;  // no screen takes three minutes
constexpr float kPopupSeconds = 1.0f;      // as long as a headless run keeps it open

template <class T>
T* Controller(tl::Engine& engine, const char* name) {
    // Gives null both when the scene has no such node and when the node lacks the behaviour. The
    // steps use that null to tell which menu scene is up.
    tl::SceneNode* n = engine.CurrentScene().Find(name);
    return n ? n->GetBehaviour<T>() : nullptr;
}

// Where a node is drawn, through the enabled camera that shows it (a
// hidden one is parked where no camera looks).
std::optional<tl::Vec2> ScreenPointOf(tl::Engine& engine, const tl::SceneNode* node) {
    // Only the node's own position is tested, not its extent: a button whose position lies off the
    // edge counts as not shown. The first camera in engine order that sees the point decides.
    if (!node || !node->ActiveInHierarchy()) return std::nullopt;
    for (const tl::Camera* c : engine.Cameras()) {
        // Viewport coordinates run from 0 to 1 across the camera's view, and a positive z lies in
        // front of it. Without the z test, a point behind the camera could pass.
        const tl::Vec3 v = c->WorldToViewportPoint(node->Position());
        if (v.x >= 0 && v.x <= 1 && v.y >= 0 && v.y <= 1 && v.z > 0) {
            const tl::Vec3 s = c->WorldToScreenPoint(node->Position());
            return tl::Vec2{s.x, s.y};
        }
    }
    return std::nullopt;
}

// One move of the script. ready is polled once a frame until it holds, then act runs in the same
// call, which is why the act functions use MenuA() and MenuB() without a null check of their own.
struct Step {
    std::string what;
    std::function<bool()> ready;  // what the player waits to see
    std::function<bool()> act;    // false: the playthrough failed here
    bool immediate = false;       // acted on at once, not after a look
};

// Runs a fixed list of steps, one after another, driven by EndOfFrame. Acts never touch the game
// directly: they queue mouse events for later frames, and the next step's ready waits for the
// effect to show.
class Player {
public:
    Player(tl::Engine& engine, std::string solutions, int levels)
        : engine_(engine), solutions_(std::move(solutions)), mouse_(kHeight) {
        // The steps capture this, so a Player must stay where it was built: a copy or a moved
        // object would hold steps that still point at the old one.
        BuildSteps(levels);
    }
    // After each frame: watches the screen, acts, queues the next frame's
    // events. True ends the run.
    bool EndOfFrame(long frame);
    // Both halves are needed: a window closed early leaves no failure text, but it does leave
    // steps undone.
    bool Passed() const { return failure_.empty() && step_ == steps_.size(); }
    const std::string& Failure() const { return failure_; }
    const nlohmann::json& Rides() const { return rides_; }

private:
    void BuildSteps(int levels);
    void AddMenuSteps();
    void AddLevelSteps(int level);
    void AddUnlockSteps();
    bool TapNode(const tl::SceneNode* node, const std::string& what);
    bool StartRide(int level);
    bool EndRide(int level);
    // Returns false so that an act can fail and give its reason in one return statement.
    bool Fail(const std::string& why) {
        failure_ = why;
        return false;
    }
    // Looked up anew on each call, so no controller pointer is held across a scene change.
    MenuScript_A* MenuA() { return Controller<MenuScript_A>(engine_, "MenuScript_A"); }
    MenuScript_B* MenuB() { return Controller<MenuScript_B>(engine_, "MenuScript_B"); }
    bool InScene(int number) const { return engine_.CurrentSceneNumber() == number; }

    tl::Engine& engine_;
    std::string solutions_;
    playthrough::Mouse mouse_;
    std::vector<Step> steps_;
    size_t step_ = 0;
    long frame_ = 0, lookUntil_ = 0, waitingSince_ = 0;
    // Compared by address only, to notice a scene change. It starts null, so the first frame
    // counts as one.
    const tl::Scene* scene_ = nullptr;
    long sceneStart_ = 0;
    // The ride under way: its script and the frame its scene started.
    std::optional<tl::InputScript> ride_;
    // The first frame of the last ride's scene. A level scene counts as new only if it started
    // later, and -1 lets the first one through.
    long rideStart_ = -1;
    float popupSeconds_ = 0;
    std::string failure_;
    nlohmann::json rides_ = nlohmann::json::array();
};

bool Player::TapNode(const tl::SceneNode* node, const std::string& what) {
    const std::optional<tl::Vec2> at = ScreenPointOf(engine_, node);
    if (!at) return Fail(what + " is not on the screen");
    // The current frame is already over, so the next one is the earliest that can receive the
    // click.
    mouse_.Tap(frame_ + 1, *at);
    return true;
}

void Player::AddMenuSteps() {
    auto title = [this] {
        MenuScript_A* m = MenuA();
        // This is the first step, with no earlier act to set lookUntil_, so the look is timed from
        // the scene's start instead: with sceneStart_ at 1 it holds from frame 32.
        return m && m->currentMenuMode == MenuScript_A::MENU_MAIN && frame_ - sceneStart_ > kReactionFrames;
    };
    steps_.push_back({"the title", title, [this] { return TapNode(MenuA()->mainMenuOptionsButton, "SETTINGS"); }});
    steps_.push_back({"the settings",
                      [this] { return MenuA() && MenuA()->currentMenuMode == MenuScript_A::MENU_SETTINGS; },
                      [this] { return TapNode(MenuA()->settingsControlsPanelAuto, "the AUTO pill"); }});
    steps_.push_back({"manual controls chosen",
                      [this] { return MenuA() && tl::IsShown(MenuA()->settingsControlsPanelManual); },
                      [this] { return TapNode(MenuA()->settingsBackButton, "the settings' back button"); }});
    steps_.push_back({"the title again", title, [this] { return TapNode(MenuA()->mainMenuPlayButton, "PLAY"); }});
    steps_.push_back({"the carousel",
                      [this] {
                          MenuScript_A* m = MenuA();
                          // The panel's position is read once and clicked in a later frame, so a
                          // carousel still sliding would have moved it from under the mouse.
                          return m && m->currentMenuMode == MenuScript_A::MENU_LOCATION && !m->slidingToLocation;
                      },
                      [this] { return TapNode(MenuA()->GUI_locationPanels[0], "location 1's panel"); }});
}

void Player::AddLevelSteps(int level) {
    const std::string name = "1-" + std::to_string(level);
    if (level > 1) {
        // Only level 1 is open at first, and the panel starts it straight away.
        steps_.push_back({"the level menu, level " + name + " open",
                          [this, level] {
                              MenuScript_B* m = MenuB();
                              // Buttons count from 0, so level 3 is index 2. The size test must
                              // come before the index is used.
                              const size_t k = static_cast<size_t>(level - 1);
                              return m && m->levelSelectButtons.size() > k && tl::IsShown(m->levelSelectButtons[k]);
                          },
                          [this, level, name] {
                              return TapNode(MenuB()->levelSelectButtons[static_cast<size_t>(level - 1)],
                                             "level " + name + "'s button");
                          }});
    }
    // Immediate, because StartRide has to run on the very frame the scene switches: the usual look
    // of 30 frames would miss the ride's first frame.
    steps_.push_back({"level " + name + " starting",
                      [this] { return InScene(GlobalSettings::SCENE_INGAME) && sceneStart_ > rideStart_; },
                      [this, level] { return StartRide(level); }, true});
    steps_.push_back({"level " + name + " complete",
                      [this] {
                          // Both the script's last event and a full second of popup must have
                          // passed. With a ride from frame 501 and a last event at 900, this
                          // cannot hold before frame 1401.
                          return ride_ && ride_->LastFrame() <= frame_ - rideStart_ && popupSeconds_ >= kPopupSeconds;
                      },
                      [this, level] { return EndRide(level); }, true});
}

void Player::AddUnlockSteps() {
    steps_.push_back({"the level menu after the rides", [this] { return MenuB() != nullptr; },
                      [this] { return TapNode(MenuB()->levelSelectBackButton, "the level menu's back button"); }});
    steps_.push_back({"the carousel, location 2 unlocked",
                      [this] {
                          MenuScript_A* m = MenuA();
                          return m && m->currentMenuMode == MenuScript_A::MENU_LOCATION && !m->slidingToLocation;
                      },
                      [this] {
                          // The padlocks are indexed from location 2, the panels from location 1:
                          // location 2 is entry 0 here but entry 1 in GUI_locationPanels.
                          if (tl::IsShown(MenuA()->GUI_locationPanelLocked[0]))
                              return Fail("location 2's panel still shows its padlock");
                          // Slide the carousel on by one panel, right to left.
                          mouse_.Drag(frame_ + 1, {900, 360}, {300, 360}, 12);
                          return true;
                      }});
    steps_.push_back({"location 2's panel",
                      [this] {
                          MenuScript_A* m = MenuA();
                          // Waiting for an idle mouse as well keeps this tap from overlapping the
                          // drag queued by the step before.
                          return m && m->currentLocationNumber == 2 && !m->slidingToLocation && mouse_.Idle(frame_);
                      },
                      [this] { return TapNode(MenuA()->GUI_locationPanels[1], "location 2's panel"); }});
    steps_.push_back({"location 2's level menu",
                      [this] { return MenuB() != nullptr; },
                      [this] {
                          // The last step clicks nothing, it only checks. Level 1 open with level
                          // 2 closed is how a newly unlocked location looks, and a menu with a
                          // single button passes the second test too.
                          const GlobalSettings& gs = Globals(engine_);
                          MenuScript_B* m = MenuB();
                          const bool firstOpen = !m->levelSelectButtons.empty() && tl::IsShown(m->levelSelectButtons[0]);
                          const bool secondOpen = m->levelSelectButtons.size() > 1 && tl::IsShown(m->levelSelectButtons[1]);
                          if (gs.levelSelectCurrentLocationNumber != 2 || !firstOpen || secondOpen)
                              return Fail("location 2's level menu does not show level 1 alone open");
                          return true;
                      }});
}

void Player::BuildSteps(int levels) {
    AddMenuSteps();
    for (int level = 1; level <= levels; ++level) AddLevelSteps(level);
    AddUnlockSteps();
}

// The committed solution, its frame 0 on the level scene's first frame.
bool Player::StartRide(int level) {
    const std::string file = solutions_ + "/Location1/Level" + std::to_string(level) + ".txt";
    std::string why, error;
    auto bytes = tl::ReadFileBounded(file, tl::kMaxInputScriptBytes, &why);
    if (!bytes) return Fail("solution " + why);
    ride_ = tl::ParseInputScript(std::string(bytes->begin(), bytes->end()), file, error);
    if (!ride_) return Fail(error);
    if (ride_->screen.width != kWidth || ride_->screen.height != kHeight)
        return Fail(file + " is not for a 1280 x 720 screen");
    // A script that leaves these settings out is accepted: an absent value counts as false.
    if (ride_->autoMode.value_or(false) || ride_->skater.value_or(false))
        return Fail(file + " wants other settings than manual controls on the BMX");
    rideStart_ = sceneStart_;
    // EndOfFrame(500) that sees the new scene sets sceneStart_ to 501, which is frame_ + 1. Any
    // later start would shift every input against the level's own frames and change the ride.
    if (rideStart_ != frame_ + 1) return Fail("the level's first frame went by before its ride began");
    // The whole ride is queued here at once. Script frame 40 of a ride that starts at 501 goes to
    // frame 541.
    for (const auto& [at, events] : ride_->framesEvents)
        for (const tl::ScriptEvent& e : events) {
            const long f = rideStart_ + at;
            if (e.kind == tl::ScriptEvent::Kind::Key || e.finger != 0)
                return Fail(file + ": only one finger (the mouse) rides here");
            if (e.kind == tl::ScriptEvent::Kind::Down) mouse_.Down(f, e.position);
            if (e.kind == tl::ScriptEvent::Kind::Move) mouse_.Move(f, e.position);
            if (e.kind == tl::ScriptEvent::Kind::Up) mouse_.Up(f, e.position);
        }
    popupSeconds_ = 0;
    return true;
}

// The ride must end as its golden outcome says; then back to the level menu.
bool Player::EndRide(int level) {
    SkaterControl* rider = tl::FindRider(engine_);
    if (!rider) return Fail("level 1-" + std::to_string(level) + " has no rider");
    nlohmann::json run;
    tl::ReportRun(*rider, run);
    // Any other ending fails here, before the golden file is opened, with the full run report in
    // the message.
    if (!rider->showEndgameMenu || rider->popupShown != SkaterControl::MENU_LEVEL_COMPLETE)
        return Fail("level 1-" + std::to_string(level) + " did not end in the level-complete popup: " + run.dump());
    // Counts both end frames: a ride from 501 to 1401 has 901.
    run["frames"] = frame_ - rideStart_ + 1;
    const nlohmann::json got = solve::ExpectedOutcome(run);
    const std::string expectedPath = solutions_ + "/Location1/Level" + std::to_string(level) + ".json";
    std::ifstream in(expectedPath);
    const nlohmann::json expected = nlohmann::json::parse(in, nullptr, false);
    // Recorded before the comparison, so the report printed at the end also holds a ride that
    // missed its golden outcome.
    rides_.push_back({{"level", "1-" + std::to_string(level)}, {"outcome", got}, {"firstFrame", rideStart_}});
    if (got != expected)
        return Fail("level 1-" + std::to_string(level) + " ended unlike its golden outcome " + expectedPath +
                    "\n  expected " + expected.dump() + "\n  actual   " + got.dump());
    // Without a script the next level's completion step cannot hold until StartRide has loaded its
    // own.
    ride_.reset();
    return TapNode(rider->popupButtonMainMenu, "the popup's menu button");
}

// The order matters: scene change and popup clock are updated first, since the steps read them,
// and the mouse events go out last, since the steps may have just queued some.
bool Player::EndOfFrame(long frame) {
    frame_ = frame;
    if (&engine_.CurrentScene() != scene_) {
        // Scenes switch at the end of a frame: the next one is its first.
        scene_ = &engine_.CurrentScene();
        sceneStart_ = frame + 1;
    }
    SkaterControl* rider = InScene(GlobalSettings::SCENE_INGAME) ? tl::FindRider(engine_) : nullptr;
    // Adds up only while the popup stays open; one frame without it starts the count again.
    popupSeconds_ = rider && rider->showEndgameMenu ? popupSeconds_ + kStep : 0;
    // Loops because an immediate step may follow in the same frame. Any other step breaks out at
    // the look test, since the act before it has just set lookUntil_ 30 frames ahead.
    while (failure_.empty() && step_ < steps_.size()) {
        Step& s = steps_[step_];
        if (!s.immediate && frame < lookUntil_) break;
        if (!s.ready()) {
            // The wait runs from the previous act, so for a completion step it covers the whole
            // ride: script and popup together must fit in 10800 frames.
            if (frame - waitingSince_ > kStuckFrames) Fail("waited three minutes for " + s.what);
            break;
        }
        // Each act that returns false has gone through Fail, so failure_ is set and the run ends
        // below.
        if (!s.act()) break;
        std::printf("frame %6ld: %s\n", frame, s.what.c_str());
        ++step_;
        waitingSince_ = frame;
        lookUntil_ = frame + kReactionFrames;
    }
    if (!mouse_.PushFor(frame + 1)) Fail(std::string("SDL refused an event: ") + SDL_GetError());
    return !failure_.empty() || step_ == steps_.size();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App app{"Plays a fresh installation through location 1 to location 2's unlock in a window."};
    int levels = 5;
    std::string saveDir, solutions = TRICKLINE_SOLUTIONS;
    app.add_option("--levels", levels, "levels of location 1 to ride (5 unlock location 2)")->check(CLI::Range(1, 15));
    app.add_option("--save-dir", saveDir, "an empty folder for the game's save (default: a new one)");
    app.add_option("--solutions", solutions, "the committed solutions")->check(CLI::ExistingDirectory);
    CLI11_PARSE(app, argc, argv);
    const bool ownFolder = saveDir.empty();
    if (ownFolder) saveDir = (fs::temp_directory_path() / ("trickline-playthrough-" + std::to_string(getpid()))).string();
    std::error_code ec;
    // Must come before the log is opened, which puts a file in this folder. Exit code 2 marks a
    // refused folder, 1 a failed playthrough.
    if (fs::exists(saveDir) && !fs::is_empty(saveDir, ec)) {
        std::cerr << "playthrough: " << saveDir << " is not empty; a fresh installation has no save\n";
        return 2;
    }
    fs::create_directories(saveDir, ec);
    tl::LogToFile(fs::path(saveDir) / "trickline.log", false);

    tl::AppOptions o;
    o.saveDir = saveDir;
    o.windowWidth = kWidth;
    o.windowHeight = kHeight;
    o.windowGiven = true;
    tl::Engine engine({kWidth, kHeight}, o.seed);
    tl::SetUpEngine(engine, o);
    tl::RegisterGameScenes(engine);
    engine.LoadScene(GlobalSettings::SCENE_START);

    Player player(engine, solutions, levels);
    tl::sdl::WindowOptions w = tl::WindowOptionsFor(engine, o);
    std::unique_ptr<tl::audio::AudioOut> audio = tl::audio::AudioOut::OpenDevice();
    // With no audio device the pointer is null and the run goes on without sound.
    if (audio) w.afterFrame = [&audio](tl::Engine& e) { audio->Sync(e); };
    w.fixedRun.emplace();
    w.fixedRun->frameSeconds = kStep;
    w.fixedRun->windowInput = true;
    w.fixedRun->stop = [&player](long frame) { return player.EndOfFrame(frame); };
    const int code = tl::sdl::RunWindow(engine, w);
    // Printed whatever the result, so a caller can read the rides from standard output while the
    // reasons go to standard error.
    std::cout << nlohmann::json{{"passed", player.Passed()}, {"rides", player.Rides()}}.dump() << "\n";
    if (code != 0) return code;
    if (!player.Passed()) {
        std::cerr << "playthrough: " << (player.Failure().empty() ? "the window closed early" : player.Failure())
                  << "\n";
        std::cerr << "  (the game's save and log are in " << saveDir << ")\n";
        return 1;
    }
    // Only a folder made here is removed, and only after a pass: a failed run keeps its save and
    // log, and a folder given with --save-dir is left alone.
    if (ownFolder) fs::remove_all(saveDir, ec);
    return 0;
}
