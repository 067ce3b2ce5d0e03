/*
 * Decides how a visual is drawn, and finds visual sets, materials and visualizers by id. A Visual
 * first lets its object draw itself, then looks for an adapter under the object's type, and
 * otherwise falls back to the error sprite, which goes through the same steps. The adapters and
 * the error sprite are kept per world and made on first use. Lookups with an unknown id return
 * null and leave the response to the caller.
 */
#include "components/decoration/decoration_set.h"

#include "components/decoration/decoration_component.h"
#include "engine/core/world.h"
#include "engine/scene/transform.h"

namespace Korvel::Core::Components {
namespace {

/// The world's error sprite, while it lasts.
struct NullSprite {
    // Keeps the texture alive: the sprite is given only a Ref made from the raw pointer.
    std::shared_ptr<Texture> texture;
    std::shared_ptr<Sprite> sprite;
};

}  // namespace

void Visual::Describe(Fields<Visual>& fields) {
    fields.Add("_reference", &Visual::_reference);
}

// Gives "null" for an absent object and also for one that is not an asset, since the cast yields
// null in both cases.
std::string Visual::ToString() const {
    const auto* asset = dynamic_cast<const Asset*>(_reference.Get());
    return asset ? asset->Name() : "null";
}

// The texture is stored in the world's state, while the sprite is only returned, so the caller has
// to keep it.
std::shared_ptr<Sprite> Visual::CreateNullSprite(int size) {
    NullSprite& made = World::Get<NullSprite>();
    made.texture = std::make_shared<Texture>(size, size, TextureFormat::Rgba8);
    // The cast comes before the multiplication, so the count is computed as size_t rather than
    // int; a size of 64 gives 4096 pixels.
    made.texture->SetPixels(std::vector<Color>(static_cast<std::size_t>(size) * size, Color(1, 0, 1, 1)));
    auto sprite = std::make_shared<Sprite>(Ref<Texture>(made.texture.get()), Rect(0, 0, float(size), float(size)),
                                           Vector2::Zero());
    sprite->SetName(" --  Error -- Missing");
    return sprite;
}

Visual Visual::NullVisual() {
    NullSprite& made = World::Get<NullSprite>();
    // The world's state owns the sprite; the returned Visual just refers to it.
    if (!made.sprite) made.sprite = CreateNullSprite(64);
    return {Ref<Object>(made.sprite.get())};
}

// An object that draws itself takes precedence over an adapter. It receives no visual set, so only
// adapters can look up the node's material there.
Ref<IDecorationRenderer> Visual::Visualize(const VisualSet* set, const DecorationNode& node, bool final,
                                           Transform& parent) const {
    if (Object* object = _reference.Get()) {
        if (auto* visual = dynamic_cast<IVisual*>(object)) return visual->Visualize(node, final, parent);
        // typeid gives the object's dynamic type and the lookup is exact, so a class derived from
        // Sprite finds no adapter until it is registered itself.
        if (IAdapter* adapter = VisualSet::EnsureAdapter().GetAdapter(typeid(*object)))
            return adapter->Visualize(set, *object, node, final, parent);
    }
    // This second call goes no deeper: the error visual is a Sprite, and EnsureAdapter registers
    // an adapter for that type.
    return NullVisual().Visualize(set, node, false, parent);
}

// Follows the same order of choices as Visualize. The renderer is passed by reference, so
// whichever branch runs may replace it, for instance when a node's visual has changed to another
// kind.
void Visual::UpdateVisualization(const VisualSet* set, Ref<IDecorationRenderer>& renderer, const DecorationNode& node,
                                 Transform& parent) const {
    if (Object* object = _reference.Get()) {
        if (auto* visual = dynamic_cast<IVisual*>(object)) return visual->UpdateVisualization(renderer, node);
        if (IAdapter* adapter = VisualSet::EnsureAdapter().GetAdapter(typeid(*object)))
            return adapter->UpdateVisualization(set, renderer, *object, node, parent);
    }
    NullVisual().UpdateVisualization(set, renderer, node, parent);
}

// NOLINTNEXTLINE(performance-unnecessary-value-param): `adapter` is moved into the map, which the check misses.
bool VisualSet::AutoAdapter::RegisterAdapter(std::type_index type, std::shared_ptr<IAdapter> adapter) {
    // try_emplace leaves an existing entry alone, so the first adapter registered for a type
    // stays.
    return _adapters.try_emplace(type, std::move(adapter)).second;
}

// The map keeps ownership; the pointer is good only while its entry exists.
IAdapter* VisualSet::AutoAdapter::GetAdapter(std::type_index type) const {
    const auto found = _adapters.find(type);
    return found == _adapters.end() ? nullptr : found->second.get();
}

void VisualSet::Describe(Fields<VisualSet>& fields) {
    fields.Base<Asset>().Add("visuals", &VisualSet::visuals).Add("materials", &VisualSet::materials);
}

VisualSet::AutoAdapter& VisualSet::EnsureAdapter() {
    // Being local to this function, the type gives the registry a slot in the world that other
    // code cannot name.
    struct Registry {
        std::optional<AutoAdapter> adapters;
    };
    Registry& registry = World::Get<Registry>();
    // Filled once per world, by whichever comes first: the loading of a visual set or the drawing
    // of a visual.
    if (!registry.adapters) {
        registry.adapters.emplace();
        // A texture is the sprite of its whole area, so sprite renderers draw both.
        const auto sprites = std::make_shared<SpriteAdapter>();
        registry.adapters->RegisterAdapter(typeid(Sprite), sprites);
        registry.adapters->RegisterAdapter(typeid(Texture), sprites);
    }
    return *registry.adapters;
}

Ref<Material> VisualSet::GetMaterial(int index) const {
    const Ref<Material>* material = materials.TryGetElement(index);
    return material ? *material : nullptr;
}

void DecorationSet::VisualizerReference::Describe(Fields<VisualizerReference>& fields) {
    fields.Add("_reference", &VisualizerReference::_reference);
}

std::string DecorationSet::VisualizerReference::ToString() const {
    const auto* asset = dynamic_cast<const Asset*>(_reference.Get());
    return asset ? asset->Name() : "null";
}

void DecorationSet::Describe(Fields<DecorationSet>& fields) {
    fields.Base<Asset>()
        .Add("_tileSets", &DecorationSet::_tileSets)
        .Add("_polygonVisualizers", &DecorationSet::_polygonVisualizers)
        .Add("_visualSets", &DecorationSet::_visualSets);
}

Ref<VisualSet> DecorationSet::GetVisualSet(int setId) const {
    const Ref<VisualSet>* set = _visualSets.TryGetElement(setId);
    return set ? *set : nullptr;
}

// The entry holds a plain Object, so the interface is recovered at lookup. An unknown index gives
// null before that.
Ref<IPieceVisualizer> DecorationSet::GetPieceVisualizer(int index) const {
    const VisualizerReference* reference = _tileSets.TryGetElement(index);
    return reference ? reference->_reference.As<IPieceVisualizer>() : nullptr;
}

Ref<IPolygonVisualizer> DecorationSet::GetPolygonVisualizer(int index) const {
    const VisualizerReference* reference = _polygonVisualizers.TryGetElement(index);
    return reference ? reference->_reference.As<IPolygonVisualizer>() : nullptr;
}

void SpriteRendererAdapter::Describe(Fields<SpriteRendererAdapter>& fields) {
    fields.Add("spriteRenderer", &SpriteRendererAdapter::spriteRenderer);
}

// Shared by first drawing and later updates, so both set the same properties. The pose is not
// among them: Visualize sets it for a new object, and the decoration does so after an update.
void SpriteAdapter::Apply(SpriteRenderer& renderer, const VisualSet* set, Sprite& sprite, const DecorationNode& node) {
    renderer.sprite = &sprite;
    // Without a set there is nowhere to look up the id, so the renderer keeps the material it has.
    if (set) renderer.SetMaterial(set->GetMaterial(node.materialId));
    renderer.color = node.color;
    renderer.flipX = node.flipX;
    renderer.flipY = node.flipY;
    renderer.receiveShadows = node.receiveShadows;
}

Ref<IDecorationRenderer> SpriteAdapter::Visualize(const VisualSet* set, Object& visual, const DecorationNode& node,
                                                  bool /*final*/, Transform& parent) {
    auto& sprite = dynamic_cast<Sprite&>(visual);
    SceneObject& object = SceneObject::Create(sprite.Name(), &parent);
    node.transformInfo.UpdateTransform(object.GetTransform());
    auto& renderer = object.AddComponent<SpriteRenderer>();
    Apply(renderer, set, sprite, node);
    // The adapter sits on the same object as the renderer, so its GetTransform returns the node's
    // own transform, and the stored link lets later updates reach the renderer directly.
    auto& adapter = object.AddComponent<SpriteRendererAdapter>();
    adapter.spriteRenderer = renderer;
    return adapter;
}

void SpriteAdapter::UpdateVisualization(const VisualSet* set, Ref<IDecorationRenderer>& renderer, Object& visual,
                                        const DecorationNode& node, Transform& parent) {
    // A renderer made by this class is reused in place. An absent one, or one of another kind, is
    // drawn from scratch below.
    if (const Ref<SpriteRendererAdapter> adapter = renderer.As<SpriteRendererAdapter>()) {
        Apply(*adapter->spriteRenderer, set, dynamic_cast<Sprite&>(visual), node);
        return;
    }
    // The old object must go before the next line overwrites the reference through which it is
    // reached.
    if (renderer) DestroyImmediately(&renderer->GetTransform()->GetSceneObject());
    renderer = Visualize(set, visual, node, false, parent);
}

}  // namespace Korvel::Core::Components
