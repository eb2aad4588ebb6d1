// The input script reader on any text, and the input layer fed with what it
// read: never a crash or an overflow; a failure is one line naming the line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/headless/input_script.h"
#include "platform/input.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    std::string text(reinterpret_cast<const char*>(data), size);
    std::string error;
    auto script = tl::ParseInputScript(text, "fuzz.txt", error);
    if (!script) {
        if (error.rfind("fuzz.txt:", 0) != 0) std::abort();
        return 0;
    }
    if (script->LastFrame() > tl::kMaxScriptFrame + 2) std::abort();
    tl::Input input;
    long replayed = 0;
    for (const auto& [frame, events] : script->framesEvents) {
        if (++replayed > 1000) break;
        input.BeginFrame();
        script->Apply(frame, input);
    }
    return 0;
}
