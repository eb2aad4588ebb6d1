// A picture hung on a camera that always covers the camera's whole view:
// scaled up evenly (never down) when a window is wider or taller than the
// picture, so no edge of it shows, at whatever shape the window takes.
#pragma once

#include "platform/behaviour.h"

namespace tl {

class ViewCover : public BehaviourOf<ViewCover> {
public:
    // The picture's size at scale 1, world units.
    float width = 1, height = 1;

    void StepFrame() override;
};

}  // namespace tl
