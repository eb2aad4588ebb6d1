// The SDL2 back end, seen from the app: no SDL type crosses this header.
#pragma once

#include <functional>
#include <string>

#include "platform/engine.h"

namespace tl::sdl {

struct WindowOptions {
    int width = 1280;
    int height = 720;
    bool fullscreen = false;
    std::string title = "Trickline";
    // Runs after each frame is drawn: the audio back end's sync.
    std::function<void(Engine&)> afterFrame;
};

// Decodes textures with SDL2_image, so they carry their pixels.
void InstallImageDecoder(ResourceLoader& resources);

// Plays the engine in a resizable window until it quits or the window is
// closed. Returns the process exit code; errors are logged.
int RunWindow(Engine& engine, const WindowOptions& options);

// Steps `frames` frames of `frameSeconds` and renders the last one with
// SDL's software renderer into a PNG of the engine's screen size. False,
// with a one-line error, when rendering or writing fails.
bool RenderScreenshot(Engine& engine, long frames, float frameSeconds, const std::string& pngPath,
                      std::string& error);

}  // namespace tl::sdl
