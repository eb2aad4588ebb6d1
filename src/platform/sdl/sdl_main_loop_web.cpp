// The browser's side of the window loop: the page's animation frames call
// one frame at a time, and the save folder is written to the page's
// lasting storage (IndexedDB) in the frame a save changes it.
#include <emscripten.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <system_error>

#include "platform/sdl/sdl_main_loop.h"

namespace tl::sdl {

namespace {

namespace fs = std::filesystem;

// The file's last write in milliseconds: stat() here tells whole seconds,
// and a database file keeps its size, so a second save within the same
// second as the one before would look like no change and never be stored.
long long WriteTimeMs(const fs::path& file) {
    return static_cast<long long>(EM_ASM_DOUBLE({
        try { return FS.stat(UTF8ToString($0)).mtime.getTime(); } catch (e) { return -1; }
    }, file.c_str()));
}

// What a save changes: the size and time of each file but the log, in
// subfolders too (a race's own best run is kept in one).
using FolderPrint = std::map<std::string, std::pair<std::uintmax_t, long long>>;

FolderPrint PrintOf(const fs::path& folder) {
    FolderPrint print;
    std::error_code ec;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        if (!it->is_regular_file(ec) || it->path().extension() == ".log") continue;
        const auto size = it->file_size(ec);
        print[it->path().lexically_relative(folder).string()] = {size, WriteTimeMs(it->path())};
    }
    return print;
}

struct WebLoop {
    std::function<bool()> frame;
    fs::path persistFolder;
    FolderPrint saved;
    bool shown = false;  // the first frame has been drawn
};

void PersistIfChanged(WebLoop& loop) {
    if (loop.persistFolder.empty()) return;
    FolderPrint now = PrintOf(loop.persistFolder);
    if (now == loop.saved) return;
    loop.saved = std::move(now);
    // The page's persist() queues a sync behind one in flight (pre.js).
    EM_ASM({ if (Module.tricklinePersist) Module.tricklinePersist(); });
}

// The main thread's work of each frame, summed where the page (and a
// measuring script) can read it: milliseconds and frames since the start.
void CountFrameWork(double ms) {
    EM_ASM({
        var w = Module.tricklineFrameWork || (Module.tricklineFrameWork = {ms: 0, frames: 0});
        w.ms += $0;
        w.frames++;
    }, ms);
}

void OneFrame(void* arg) {
    auto* loop = static_cast<WebLoop*>(arg);
    const double start = emscripten_get_now();
    const bool goOn = loop->frame();
    PersistIfChanged(*loop);
    CountFrameWork(emscripten_get_now() - start);
    if (!loop->shown) {
        loop->shown = true;
        EM_ASM({ if (Module.tricklineOnFirstFrame) Module.tricklineOnFirstFrame(); });
    }
    if (goOn) return;
    emscripten_cancel_main_loop();
    delete loop;
}

}  // namespace

void RunFrames(std::function<bool()> frame, const WindowOptions& options) {
    auto* loop = new WebLoop{std::move(frame), options.persistFolder, {}};
    loop->saved = PrintOf(loop->persistFolder);
    // 0 fps: every animation frame; true: main never returns, so what the
    // caller holds stays alive for the game's whole life.
    emscripten_set_main_loop_arg(OneFrame, loop, 0, true);
}

bool PageTestMode() {
    return EM_ASM_INT({ return Module.tricklineRequests ? 1 : 0; }) != 0;
}

std::optional<std::string> TakePageRequest() {
    char* text = reinterpret_cast<char*>(EM_ASM_INT({
        var queue = Module.tricklineRequests;
        if (!queue || queue.length === 0) return 0;
        return allocateUTF8(queue.shift());
    }));
    if (!text) return std::nullopt;
    std::string request(text);
    std::free(text);
    return request;
}

void TellPage(const std::string& json) {
    EM_ASM({ Module.tricklineStatus = UTF8ToString($0); }, json.c_str());
}

int PageFrameClockHz() {
    return EM_ASM_INT({
        var hz = Module.tricklineFrameClockHz | 0;
        return hz > 0 && hz <= 1000 ? hz : 0;
    });
}

bool PageFullScreenWanted() {
    return EM_ASM_INT({ return Module.tricklineFullscreen ? 1 : 0; }) != 0;
}

void SetPageFullScreenWanted(bool on) {
    EM_ASM(
        {
            Module.tricklineFullscreen = !!$0;
            try {
                localStorage.setItem('trickline-fullscreen', $0 ? 'on' : 'off');
            } catch (e) {
            }
            if (!$0 && document.fullscreenElement && document.exitFullscreen)
                document.exitFullscreen().catch(function() {});
            if ($0 && Module.tricklineGoFullscreen) Module.tricklineGoFullscreen();
        },
        on ? 1 : 0);
}

bool PageGraphicsLost() {
    return EM_ASM_INT({ return Module.tricklineGraphicsLost ? 1 : 0; }) != 0;
}

bool TakePageGraphicsRestored() {
    return EM_ASM_INT({
        if (!Module.tricklineGraphicsRestored) return 0;
        Module.tricklineGraphicsRestored = false;
        Module.tricklineGraphicsRenewed++;
        return 1;
    }) != 0;
}

}  // namespace tl::sdl
