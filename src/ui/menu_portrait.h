// Menu screens in a portrait window: each screen's controls move from their
// landscape places into a column, and back when the window turns again.
// A screen lists where each moving node goes; the rest stay put.
#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

namespace tl {

class Engine;
class Scene;
class SceneNode;

// True when menus lay out as columns: the window is taller than wide.
bool MenuInPortrait(const Engine& engine);

// Where a node goes in portrait, in its parent's frame, and how it is
// scaled there.
struct PortraitPlace {
    std::string name;
    Vec2 at;
    Vec2 scale{1, 1};
};

class PortraitLayout {
public:
    // Reads the named nodes' landscape places (as built); a name the scene
    // lacks is reported in the return value, empty when all were found.
    std::string Capture(const Scene& scene, const std::vector<PortraitPlace>& places);
    // Moves the nodes to one layout or the other. Nodes hidden by moving
    // them sideways stay hidden: the move is added to where they are.
    void Apply(bool portrait);
    bool Portrait() const { return portrait_; }

private:
    struct Moved {
        SceneNode* node;
        Vec3 delta;
        Vec3 landscapeScale, portraitScale;
    };
    std::vector<Moved> moved_;
    bool portrait_ = false;
};

}  // namespace tl
