/*
 * Turns the names a menu controller could not find into log lines; only a missing node makes the
 * wiring fail.
 */
#include "ui/menu_wiring.h"

#include "platform/log.h"

namespace tl {

bool MenuFinder::Report(std::string_view controller) const {
    if (!silent.empty()) Log(std::string(controller) + ": no sound in the data for " + silent + "; they stay silent");
    if (missing.empty()) return true;
    Log(std::string(controller) + ": the scene has no node \"" + missing + "\"");
    return false;
}

}  // namespace tl
