// Showing and hiding an in-game GUI part: a hidden part is pushed far
// along the depth axis, behind the camera, so it keeps its screen place.
#pragma once

namespace tl {

class SceneNode;

// Each ignores an empty node; showing a shown part or hiding a hidden one
// changes nothing.
void ShowGUIPart(SceneNode* targetTransform);
void HideGUIPart(SceneNode* targetTransform);
bool IsGUIPartShown(const SceneNode* node);

}  // namespace tl
