// The game's five numbered scenes, registered with the engine.
#pragma once

namespace tl {

class Engine;

void RegisterGameScenes(Engine& engine);

}  // namespace tl
