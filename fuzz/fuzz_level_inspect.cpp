// The level inspector (the game's whole loader: segments, special cells,
// objects, meshes) on any text, in any location; its JSON must dump.
#include <cstdint>
#include <string_view>

#include "level_check.h"
#include "platform/log.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tl::LogSink quiet = tl::SetLogSink([](std::string_view) {});
    if (size == 0 || size > 64 * 1024) return 0;  // big grids are the text loader's concern
    const int location = 1 + data[0] % 4;
    std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    tl::LevelInspection r = tl::InspectLevel(text, "fuzz.txt", location);
    (void)r.ToJson().dump();  // throws (and so aborts) on text that is not UTF-8
    (void)r.ToText("fuzz.txt");
    return 0;
}
