/*
 * Builds a line of HUD text as two sibling labels under one parent, alike in size and anchor, so a
 * caller that changes the words must write them to both.
 */
#include "hud/shadowed_text.h"

namespace tl {

namespace {

const Color kShadowColor{0.07f, 0.05f, 0.1f, 1};

}  // namespace

ShadowedText AddShadowedText(SceneNode& parent, const std::string& name, Vec3 at, Vec3 shadowOffset, float size,
                             TextAnchor anchor) {
    SceneNode* shadow = parent.CreateChild(name + "Shadow");
    shadow->localPosition = at + shadowOffset;
    SceneNode* text = parent.CreateChild(name);
    text->localPosition = at;
    ShadowedText made{&text->AddTextLabel(), &shadow->AddTextLabel()};
    for (TextLabel* l : {made.text, made.shadow}) {
        l->characterSize = size;
        l->anchor = anchor;
        l->alignment = TextAlignment::Center;
    }
    // Colours only the copy; the front label keeps its default.
    made.shadow->color = kShadowColor;
    return made;
}

}  // namespace tl
