/*
 * Reads and writes the ride tips' switches in the session's preference store. Both setters flush
 * straight away, and one helper builds the per-tip key, so marking a tip done and asking about it
 * use the same entry.
 */
#include "settings/tip_prefs.h"

#include "settings/game_session.h"

namespace tl {

namespace {
std::string DoneKey(const std::string& name) { return "TIP_DONE_" + name; }
}  // namespace

bool TipsShown(Engine& engine) { return GameSession::Of(engine).prefs.GetBool(kPrefShowTips, true); }

void SetTipsShown(Engine& engine, bool shown) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    prefs.SetBool(kPrefShowTips, shown);
    prefs.Flush();
}

bool TipDone(Engine& engine, const std::string& name) { return GameSession::Of(engine).prefs.GetBool(DoneKey(name)); }

void SetTipDone(Engine& engine, const std::string& name) {
    PrefStore& prefs = GameSession::Of(engine).prefs;
    prefs.SetBool(DoneKey(name), true);
    prefs.Flush();
}

}  // namespace tl
