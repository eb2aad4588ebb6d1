// Finding a scene's sound by its node's name for a controller's wiring.
#pragma once

#include <string>
#include <string_view>

namespace tl {

class Scene;
struct SoundSource;

// The source on the node of that name. A sound the data had no row or clip
// for becomes a silent stand-in node (under "Sounds" when the scene has
// one), so a controller never meets a missing source; its name is added to
// `silent` (space-separated) for the controller to log once.
SoundSource& FindSoundOrSilent(Scene& scene, std::string_view name, std::string& silent);

}  // namespace tl
