// The ride tips' saved state beside the other settings: whether tips show
// at all (SHOW_TIPS, on unless turned off) and, per tip, that the player
// has done what it teaches (TIP_DONE_PUSH, ...), so it never shows again.
#pragma once

#include <string>

#include "platform/engine.h"

namespace tl {

inline constexpr const char* kPrefShowTips = "SHOW_TIPS";

bool TipsShown(Engine& engine);
void SetTipsShown(Engine& engine, bool shown);
// name: the tip's upper-case name ("PUSH").
bool TipDone(Engine& engine, const std::string& name);
void SetTipDone(Engine& engine, const std::string& name);

}  // namespace tl
