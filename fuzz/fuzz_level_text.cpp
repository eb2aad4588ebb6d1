// The level text loader on any bytes: never a crash, a grid inside the
// size limits or one printable line saying why there is none.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "level/level_text.h"
#include "platform/printable_text.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string_view text(reinterpret_cast<const char*>(data), size);
    tl::LevelTextResult r = tl::ParseLevelText(text, "fuzz\xff.txt");
    if (r.grid) {
        if (r.grid->Columns() < 1 || r.grid->Columns() > tl::kMaxLevelColumns) std::abort();
        if (r.grid->Rows() < 1 || r.grid->Rows() > tl::kMaxLevelRows) std::abort();
    } else if (r.error.empty() || tl::PrintableText(r.error) != r.error) {
        std::abort();
    }
    return 0;
}
