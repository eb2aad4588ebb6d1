// The level compiler on any source: never a crash or an unbounded grid;
// a level the game's loader reads back, or one short printable line why not.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "level/level_text.h"
#include "level_source.h"
#include "platform/printable_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const levelc::CompiledLevel level = levelc::CompileLevelSource(text, "fuzz\xff.level");
    if (!level.Ok()) {
        if (tl::PrintableText(level.error) != level.error || level.error.size() > 400) std::abort();
        return 0;
    }
    if (level.map.Columns() > tl::kMaxLevelColumns || level.map.Rows() > tl::kMaxLevelRows) std::abort();
    if (!tl::ParseLevelText(levelc::LevelText(level.map), "fuzz.txt").grid) std::abort();
    (void)levelc::DrawMap(level.map, level.location);
    return 0;
}
