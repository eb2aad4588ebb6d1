// The main menu's wiring: the nodes its scene builder hands over, and the
// sounds by their manifest names.
#include "ui/menu_script_a.h"
#include "ui/menu_wiring.h"

namespace tl {

bool MenuScript_A::WireScene() {
    MenuFinder f{GetEngine(), {}, {}};
    soundButtonPress = f.Sound("soundButtonPress");
    soundSwitch = f.Sound("soundSwitch");
    // The builder hands its nodes over before the first frame; a script
    // without them was added to some other scene.
    for (SceneNode* camera :
         {mainMenuCamera, locationMenuCamera, settingsMenuCamera, servicesMenuCamera, controlsMenuCamera}) {
        if (f.missing.empty() && !camera) f.missing = "mainMenuCamera (the main menu's nodes)";
        if (f.missing.empty() && !camera->camera) f.missing = camera->name + " (camera)";
    }
    return f.Report("MenuScript_A");
}

}  // namespace tl
