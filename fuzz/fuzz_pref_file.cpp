// The preference-file loader on any first line: it must never crash,
// every well-formed entry it loads must survive a write and a second load
// unchanged, and writing what was loaded again changes nothing.
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "platform/log.h"
#include "settings/pref_file_format.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static tl::LogSink quiet = tl::SetLogSink([](std::string_view) {});
    std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string_view line = text.substr(0, text.find('\n'));  // only the first line is read
    tl::PrefMap loaded = tl::ParsePrefLine(line);
    std::string written = tl::FormatPrefLine(loaded);
    tl::PrefMap reloaded = tl::ParsePrefLine(written);
    for (const auto& [key, value] : loaded) {
        if (std::holds_alternative<tl::RawPrefValue>(value)) continue;
        auto it = reloaded.find(key);
        if (it == reloaded.end() || !(it->second == value)) std::abort();
    }
    if (tl::FormatPrefLine(reloaded) != written) std::abort();
    return 0;
}
