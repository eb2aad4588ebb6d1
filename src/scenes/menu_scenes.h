// The menu scenes as a level editor would have authored them: the start
// scene, the main menu, the level and race menu and the credits. Their
// controllers (ui/) find the nodes by name.
#pragma once

namespace tl {

class Scene;

void BuildStartScene(Scene& scene);
void BuildMainMenuScene(Scene& scene);
void BuildLevelMenuScene(Scene& scene);
void BuildCreditsScene(Scene& scene);

}  // namespace tl
