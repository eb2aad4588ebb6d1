// What the start scene and the main menu's first start do with the saved
// progress, for runs that start straight in a level (tools, tests, --level).
#pragma once

namespace tl {

class GlobalSettings;

// Loads the saved members; on a fresh installation applies the first-run
// values and saves them.
void LoadProgressAtStart(GlobalSettings& gs);

}  // namespace tl
