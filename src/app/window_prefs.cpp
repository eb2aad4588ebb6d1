/*
 * Chooses the size and mode a window opens with from the options and the saved preferences, and
 * hands the window a close callback that stores both for next time.
 */
#include "app/window_prefs.h"

#include "settings/game_session.h"

namespace tl {

namespace {
constexpr const char* kWidth = "WINDOW_WIDTH";
constexpr const char* kHeight = "WINDOW_HEIGHT";
constexpr const char* kFullscreen = "WINDOW_FULLSCREEN";
constexpr int kMinSide = 100, kMaxSide = 16384;  // a saved size outside is ignored
}  // namespace

sdl::WindowOptions WindowOptionsFor(Engine& engine, const AppOptions& o) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    sdl::WindowOptions w;
    w.width = o.windowWidth;
    w.height = o.windowHeight;
    w.fullscreen = o.fullscreen;
    w.vsync = o.vsync;
    if (!o.windowGiven && prefs.HasKey(kWidth) && prefs.HasKey(kHeight)) {
        const int sw = prefs.GetInt(kWidth), sh = prefs.GetInt(kHeight);
        // One side out of range rejects both, so a saved 50 x 800 opens at the options' size.
        if (sw >= kMinSide && sh >= kMinSide && sw <= kMaxSide && sh <= kMaxSide) {
            w.width = sw;
            w.height = sh;
        }
    }
    if (!o.fullscreen && !o.windowGiven) w.fullscreen = prefs.GetBool(kFullscreen);
    // Holds the engine by reference, so the engine must outlive these options.
    w.onClose = [&engine](const sdl::WindowState& s) {
        PrefStore& p = GameSession::Of(engine).prefs;
        // A size with a zero side leaves the earlier saved one in place; the mode is stored
        // regardless.
        if (s.width > 0 && s.height > 0) {
            p.SetInt(kWidth, s.width);
            p.SetInt(kHeight, s.height);
        }
        p.SetBool(kFullscreen, s.fullscreen);
        p.Flush();
    };
    return w;
}

}  // namespace tl
