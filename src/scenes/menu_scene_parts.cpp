/*
 * Turns positions, sizes and texture names into scene nodes with renderers, colliders, labels and
 * sound sources. The picture helpers take a material and a quad; atlas pictures fall back on one
 * material that is kept in the scene itself and found again by name. Helpers with a parent
 * argument make a child of it, or a root node when it is null, and read the position as local to
 * that parent. A missing texture or clip, or a scene without an engine, still gives a usable node.
 */
#include "scenes/menu_scene_parts.h"

#include "platform/engine.h"
#include "art/quad_mesh.h"

namespace tl {

namespace {
constexpr float kStandInClipSeconds = 0.5f;
constexpr float kHitDepth = 0.1f;
constexpr const char* kMenuShader = "Transparent/Diffuse";
}  // namespace

// The file is looked up before it is loaded, so an empty name, a missing file or a scene without
// an engine leaves the material without a texture instead of failing.
std::shared_ptr<Material> MenuMaterial(Scene& scene, const std::string& name, const std::string& texture) {
    auto m = std::make_shared<Material>();
    m->name = name;
    m->shader = kMenuShader;
    Engine* engine = scene.GetEngine();
    if (engine && !texture.empty() && engine->resources.Resolve(texture, {".png"}))
        m->mainTexture = engine->resources.LoadTexture(texture);
    return m;
}

// The scene is the cache: the first call creates the holder node and later calls return its
// material. A change to that material therefore shows on every atlas picture using it, while
// another scene gets its own.
std::shared_ptr<Material> MenuAtlasMaterial(Scene& scene) {
    if (SceneNode* holder = scene.Find("menuAtlasMaterial"))
        if (holder->renderer) return holder->renderer->sharedMaterial;
    auto m = MenuMaterial(scene, "menuAtlasMaterial", kMenuAtlasTexture);
    MaterialHolder(scene, "menuAtlasMaterial", m);
    return m;
}

void MaterialHolder(Scene& scene, const std::string& name, std::shared_ptr<Material> material) {
    // The mesh is empty and the renderer disabled, so the node draws nothing; it only keeps the
    // material alive and findable by name.
    scene.CreateNode(name)->AddRenderer(std::make_shared<Mesh>(), std::move(material)).enabled = false;
}

SceneNode* MenuCamera(Scene& scene, const std::string& name, Vec3 at, Color background) {
    SceneNode* n = scene.CreateNode(name);
    n->localPosition = at;
    Camera& camera = n->AddCamera();
    // This is half the height of the view, so the camera shows twice kCameraSize from bottom to
    // top.
    camera.orthographicSize = MenuLayout::kCameraSize;
    camera.backgroundColor = background;
    return n;
}

SceneNode* Picture(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, float w, float h,
                   std::shared_ptr<Material> material) {
    SceneNode* n = parent ? parent->CreateChild(name) : scene.CreateNode(name);
    n->localPosition = at;
    n->AddRenderer(QuadMesh(w, h), std::move(material));
    return n;
}

SceneNode* AtlasPicture(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, const MenuArtRect& art,
                        bool button, std::shared_ptr<Material> material) {
    SceneNode* n = parent ? parent->CreateChild(name) : scene.CreateNode(name);
    n->localPosition = at;
    constexpr float kAtlas = static_cast<float>(kMenuAtlasSize);
    // The art's x0 to y1 select the part of the atlas, while worldWidth and worldHeight set the
    // quad's size. The atlas is square, hence the same size twice.
    n->AddRenderer(AtlasQuadMesh(art.worldWidth, art.worldHeight, {art.x0, art.y0, art.x1, art.y1}, kAtlas, kAtlas),
                   material ? std::move(material) : MenuAtlasMaterial(scene));
    // The box has the picture's own width and height, so what can be hit matches the quad.
    if (button) n->AddCollider(Collider::Box({0, 0, 0}, {art.worldWidth, art.worldHeight, kHitDepth}));
    return n;
}

SceneNode* MenuLabel(Scene& scene, SceneNode* parent, const std::string& name, Vec3 at, float size,
                     const std::string& text, Color color, TextAnchor anchor) {
    SceneNode* n = parent ? parent->CreateChild(name) : scene.CreateNode(name);
    n->localPosition = at;
    TextLabel& label = n->AddTextLabel(text);
    label.characterSize = size;
    label.color = color;
    label.anchor = anchor;
    // Lines of a multi-line text align to the side the label is anchored on; the centre anchors
    // fall to the default.
    switch (anchor) {
        case TextAnchor::UpperLeft:
        case TextAnchor::MiddleLeft:
        case TextAnchor::LowerLeft: label.alignment = TextAlignment::Left; break;
        case TextAnchor::UpperRight:
        case TextAnchor::MiddleRight:
        case TextAnchor::LowerRight: label.alignment = TextAlignment::Right; break;
        default: label.alignment = TextAlignment::Center; break;
    }
    return n;
}

// Multiplies each size and offset by the scale and leaves the nodes' own scale alone. At 1/20 the
// text has size 1 and sits 0.1 below the panel's centre.
LoadingPanelNodes LoadingPanel(Scene& scene, Vec3 at, float scale) {
    SceneNode* panel = scene.CreateNode("loadingPanelParent");
    panel->localPosition = at;
    Picture(scene, panel, "loadingPanelProgressPic", {0, 0, 0}, MenuLayout::kLoadingPanelWidth * scale,
            MenuLayout::kLoadingPanelHeight * scale, MenuMaterial(scene, "loadingPanel", kLoadingPanelTexture));
    SceneNode* text =
        MenuLabel(scene, panel, "loadingPanel3DText", {0, -2 * scale, -0.1f * scale}, 20 * scale, "Loading", kMenuCream);
    return {panel, text};
}

SceneNode* MenuSound(Scene& scene, SceneNode* parent, const std::string& name, bool loop,
                     const std::string& clipName) {
    SceneNode* n = parent ? parent->CreateChild(name) : scene.CreateNode(name);
    const std::string& clipFile = clipName.empty() ? name : clipName;
    std::shared_ptr<SoundClip> clip = scene.GetEngine() ? scene.GetEngine()->resources.LoadSound(clipFile) : nullptr;
    if (!clip) {
        clip = std::make_shared<SoundClip>();
        clip->name = clipFile;
        clip->lengthSeconds = kStandInClipSeconds;
    }
    n->AddSoundSource(clip).loop = loop;
    return n;
}

}  // namespace tl
