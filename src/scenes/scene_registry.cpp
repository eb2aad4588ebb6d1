/*
 * Ties each scene number from GlobalSettings to a name and the function that builds that scene. A
 * number paired with the wrong builder would open the wrong scene wherever that number is used.
 */
#include "scenes/scene_registry.h"

#include "platform/engine.h"
#include "scenes/ingame_scene.h"
#include "scenes/menu_scenes.h"
#include "settings/global_settings.h"

namespace tl {

void RegisterGameScenes(Engine& engine) {
    using G = GlobalSettings;
    engine.RegisterScene(G::SCENE_START, "start", BuildStartScene);
    engine.RegisterScene(G::SCENE_INGAME, "in-game", BuildInGameScene);
    engine.RegisterScene(G::SCENE_ENDGAME, "credits", BuildCreditsScene);
    engine.RegisterScene(G::SCENE_MENU_A, "main menu", BuildMainMenuScene);
    engine.RegisterScene(G::SCENE_MENU_B, "level menu", BuildLevelMenuScene);
}

}  // namespace tl
