/*
 * Builds a platform's visual object and colliders when the level starts, then answers signals and
 * saves or restores its body. Start first gets a renderer from a visualizer, or a dummy in its
 * place, and the physics step then puts the layer, body and moving colliders on that renderer's
 * object. Outlines come from GetPolygons, which subclasses supply, so drawing and collision share
 * one shape. The work mode decides whether there can be a body and which object carries the
 * colliders.
 */
#include "components/platforms/platform_component_data.h"

#include "components/platforms/polygon_utilities.h"
#include "level/model/basic_physical_2d_state.h"
#include "level/model/level.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

// The asset is read as a plain Object and then cast, because a visualizer is an interface that an
// asset class implements beside its asset base. Callers must check the result before drawing.
Ref<IPolygonVisualizer> LoadedVisualizer(const AssetReference& reference) {
    return reference.Get<Object>().As<IPolygonVisualizer>();
}

// _rb and _renderer are left out because Start makes them.
void PlatformComponentData::Describe(Fields<PlatformComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("_mode", &PlatformComponentData::_mode)
        .Add("disableOnStart", &PlatformComponentData::disableOnStart)
        .Add("visualsIndex", &PlatformComponentData::visualsIndex)
        .Add("polygonVisualizer", &PlatformComponentData::polygonVisualizer)
        .Add("physicsMaterial", &PlatformComponentData::physicsMaterial)
        .Add("collisionDetectionMode", &PlatformComponentData::collisionDetectionMode)
        .Add("mass", &PlatformComponentData::mass)
        .Add("drag", &PlatformComponentData::drag)
        .Add("gravityScale", &PlatformComponentData::gravityScale)
        .Add("bodyConstrainst", &PlatformComponentData::bodyConstrainst)
        .Add("color", &PlatformComponentData::color)
        .Add("subdivisionCount", &PlatformComponentData::subdivisionCount)
        .Add("layer", &PlatformComponentData::layer)
        .Add("parent", &PlatformComponentData::parent)
        .Add("_rotation", &PlatformComponentData::_rotation);
}

void PlatformComponentData::Start(const InitArgs& args) {
    // This must run first: SetupPhysics uses _renderer without checking it and attaches to its
    // object.
    SetupRenderer(args);
    SetupPhysics(args);
}

Ref<IPolygonVisualizer> PlatformComponentData::GetVisualizer(const Level& level) const {
    // A valid reference of the platform's own settles the matter: if its asset isn't loaded or
    // isn't a visualizer, the result is absent and the level's set isn't tried.
    if (polygonVisualizer.IsValid()) return LoadedVisualizer(polygonVisualizer);
    const Ref<IPolygonVisualizerSet> set = level.decorationSet.Get<Object>().As<IPolygonVisualizerSet>();
    return set ? set->GetPolygonVisualizer(visualsIndex) : nullptr;
}

std::shared_ptr<IPolygonRenderer> PlatformComponentData::CreateRenderer(const Level& level,
                                                                        const Ref<Transform>& parentTransform,
                                                                        Vector3 offset, Quaternion rotation,
                                                                        bool final) {
    const Ref<IPolygonVisualizer> visualizer = GetVisualizer(level);
    if (!visualizer) return nullptr;
    return visualizer->Visualize(GetPolygons(), offset, rotation, final, parentTransform, color);
}

void PlatformComponentData::UpdateRenderer(const Level& level, IPolygonRenderer& renderer) {
    const Ref<IPolygonVisualizer> visualizer = GetVisualizer(level);
    if (!visualizer) return;
    visualizer->UpdateVisuals(renderer, GetPolygons());
    // UpdateVisuals takes no colour, so it is passed on separately after the shape.
    renderer.SetColor(color);
}

void PlatformComponentData::SetupRenderer(const InitArgs& args) {
    _renderer =
        CreateRenderer(*args.player->level, args.parentTr, position, _rotation, _mode == PlatformWorkMode::Fixed);
    // Without a visualizer, an empty object takes the same place and rotation, so _renderer is set
    // either way and physics and signals still have a transform to work on.
    if (!_renderer) {
        Transform& dummy = SceneObject::Create("Dummy Platform Component", args.parentTr).GetTransform();
        dummy.SetLocalPosition(position);
        dummy.SetLocalRotation(_rotation);
        _renderer = std::make_shared<DummyRenderer>(&dummy);
    }
    if (disableOnStart && _mode != PlatformWorkMode::Fixed)
        _renderer->GetTransform()->GetSceneObject().SetActive(false);
}

PlatformComponentData::StaticPlacement PlatformComponentData::PlaceStatically(const InitArgs& args,
                                                                              bool hasParent) const {
    // Directly under the player, the position becomes the collider's offset and AddCollider turns
    // the corners by _rotation. With position (3, 2) and a quarter turn anticlockwise, corner (1,
    // 0) becomes (0, 1) and lands at (3, 3).
    if (!hasParent) return {position.XY(), std::nullopt};
    // Under a parent, the corners go through the visual object's place into the physics root's space.
    const Transform& root = *args.player->PhysicsRoot();
    // The right-hand matrix applies first: a corner goes from the visual object to the world, then
    // into the root's space. That already covers position and rotation, so no offset is given.
    return {{}, root.WorldToLocal() * _renderer->GetTransform()->LocalToWorld()};
}

void PlatformComponentData::SetupPhysics(const InitArgs& args) {
    const bool hasParent = args.parentTr != Ref<Transform>(&args.player->GetTransform());
    const bool moves = _mode == PlatformWorkMode::Dynamic || _mode == PlatformWorkMode::Kinematic;
    SceneObject& visual = _renderer->GetTransform()->GetSceneObject();
    // A moving platform under another object gets no body of its own, though its colliders still
    // go on its visual object.
    if (moves && !hasParent) {
        _rb = visual.AddComponent<RigidBody2D>([&](RigidBody2D& body) {
            body.SetMass(mass);
            body.SetGravityScale(gravityScale);
            body.SetBodyType(_mode == PlatformWorkMode::Dynamic ? BodyType2D::Dynamic : BodyType2D::Kinematic);
            body.interpolate = true;
            body.SetConstraints(bodyConstrainst);
            body.collisionDetection = collisionDetectionMode;
            body.drag = drag;
        });
    }
    if (_mode != PlatformWorkMode::Fixed) {
        visual.SetLayer(layer);
        // Only direct children are reached, not their own children.
        for (const Ref<Transform>& child : visual.GetTransform().Children()) child->GetSceneObject().SetLayer(layer);
    }
    // A visual platform gets its layer above, but neither body nor colliders.
    if (_mode == PlatformWorkMode::Visual) return;

    // A moving platform's colliders sit on its visual object and follow it, so corners go in
    // unchanged. A fixed platform's go on the shared physics root and must be placed there first.
    SceneObject& target = moves ? visual : args.player->PhysicsRoot()->GetSceneObject();
    const StaticPlacement placement = moves ? StaticPlacement{} : PlaceStatically(args, hasParent);
    for (const Polygon& polygon : GetPolygons()) {
        if (polygon.noCollider) continue;
        Ref<PolygonCollider2D> collider;
        if (moves) {
            collider = PolygonUtilities::AddCollider(target, polygon, 0);
        } else if (placement.transform) {
            collider = PolygonUtilities::AddCollider(target, polygon, 0);
            // The collider already holds the polygon as plain points, so the matrix is applied to
            // those and they are written back.
            std::vector<Vector2> points = collider->Points();
            for (Vector2& point : points) point = placement.transform->MultiplyPoint(Vector3(point, 0)).XY();
            collider->SetPoints(points);
        } else {
            collider = PolygonUtilities::AddCollider(target, polygon, _rotation, 0);
        }
        collider->SetMaterial(physicsMaterial);
        collider->SetOffset(placement.offset);
    }
}

// Signals that need a body or renderer do nothing while it is missing, so MakeDynamic has no
// effect on a fixed platform. Commands answer with an empty value.
Value PlatformComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& input) {
    switch (index) {
        case GetBody: return _rb;
        case MakeDynamic:
        case MakeKinematic:
            if (_rb) _rb->SetBodyType(index == MakeDynamic ? BodyType2D::Dynamic : BodyType2D::Kinematic);
            return {};
        case Show:
        case Hide:
            if (_renderer) _renderer->GetTransform()->GetSceneObject().SetActive(index == Show);
            return {};
        case SetBodyPosition:
            if (_rb) _rb->SetPosition(input.As<Vector2>());
            return {};
        case SetRendererColor:
            if (_renderer) _renderer->SetColor(input.As<Color>());
            return {};
        case GetRendererTransform: return GetTransform();
        case GetData: return *this;
        default: return {};
    }
}

Ref<Transform> PlatformComponentData::GetTransform() const {
    return _renderer ? _renderer->GetTransform() : nullptr;
}

Value PlatformComponentData::State() const {
    if (!_rb) return {};
    return Value::Box(Serialization::BasicPhysical2DState(*_rb));
}

// Without a body, or with a value of another kind such as the empty one State gives for a platform
// with no body, nothing is applied.
void PlatformComponentData::SetState(const Value& state) {
    const auto* snapshot = state.TryAs<Serialization::BasicPhysical2DState>();
    if (_rb && snapshot) snapshot->ApplyState(*_rb);
}

}  // namespace Korvel::Core::Components
