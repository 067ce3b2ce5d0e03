#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/assets/asset_reference.h"
#include "engine/physics/physics_material.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "geometry/planar/polygon.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"
#include "level/model/saveable.h"

namespace Korvel::Core {
class Level;
}

namespace Korvel::Core::Components {

enum class PlatformWorkMode { Fixed = 0, Dynamic = 1, Kinematic = 2, Visual = 3 };

/// A component whose shape is a set of polygons, for outlines and the like to follow.
class IPlatformComponentData {
public:
    virtual ~IPlatformComponentData() = default;
    virtual std::vector<Polygon>& GetPolygons() = 0;
    /// Of its visual object; absent before it starts.
    virtual Ref<Transform> GetTransform() const = 0;
    virtual Ref<RigidBody2D> Rigidbody() const = 0;
};

/// Where a level's polygon visualizers are kept by number, when a platform names none of its own.
class IPolygonVisualizerSet {
public:
    virtual ~IPolygonVisualizerSet() = default;
    /// Absent when there is none under `key`.
    virtual Ref<IPolygonVisualizer> GetPolygonVisualizer(int key) const = 0;
};

/// The loaded asset of `reference` as a visualizer; absent while unloaded or of another kind.
Ref<IPolygonVisualizer> LoadedVisualizer(const AssetReference& reference);

/// Stands in for the visual object when there is no visualizer: just a place, always white.
class DummyRenderer final : public IPolygonRenderer {
public:
    explicit DummyRenderer(Ref<Transform> transform) : tr(std::move(transform)) {}

    Ref<Transform> GetTransform() const override { return tr; }
    Color GetColor() const override { return Color::White(); }
    void SetColor(Color /*color*/) override {}

    Ref<Transform> tr;
};
using PolygonRenderer = DummyRenderer;

/// A platform of polygons: at the level's start it builds a visual object with a visualizer and a collider for each
/// polygon, held as the work mode says. Signals change its body, show or hide it, and recolour it.
class PlatformComponentData : public BaseComponent,
                              public IParent,
                              public Serialization::ISaveable,
                              public IChild,
                              public IRotationOwner,
                              public IResourceOwner,
                              public IPlatformComponentData {
public:
    enum Input {
        GetBody = 0,
        MakeDynamic = 1,
        MakeKinematic = 2,
        Show = 3,
        Hide = 4,
        SetBodyPosition = 5,
        SetRendererColor = 6,
        GetRendererTransform = 7,
        GetData = -1024,
    };

    static void Describe(Fields<PlatformComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    std::shared_ptr<IPolygonRenderer> CreateRenderer(const Level& level, const Ref<Transform>& parent, Vector3 offset,
                                                     Quaternion rotation, bool final);
    Ref<IPolygonVisualizer> GetVisualizer(const Level& level) const;
    void UpdateRenderer(const Level& level, IPolygonRenderer& renderer);

    PlatformWorkMode Mode() const { return _mode; }
    void SetMode(PlatformWorkMode mode) { _mode = mode; }
    const std::shared_ptr<IPolygonRenderer>& Renderer() const { return _renderer; }

    Ref<Transform> GetTransform() const override;
    Ref<RigidBody2D> Rigidbody() const override { return _rb; }
    Value State() const override;
    void SetState(const Value& state) override;
    ElementReference Parent() const override { return parent; }
    void SetParent(ElementReference value) override { parent = value; }
    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }
    int ResourceCount() const override { return polygonVisualizer.IsValid() ? 1 : 0; }
    AssetReference& GetResource(int /*index*/) override { return polygonVisualizer; }

    bool disableOnStart = false;  ///< A platform that isn't fixed starts hidden.
    int visualsIndex = 0;         ///< Of the level's visualizers, when `polygonVisualizer` is unset.
    AssetReference polygonVisualizer;
    Ref<PhysicsMaterial> physicsMaterial;
    CollisionDetection2D collisionDetectionMode = CollisionDetection2D::Discrete;
    float mass = 0.0f;
    float drag = 0.0f;
    float gravityScale = 1.0f;
    BodyConstraints2D bodyConstrainst = BodyConstraints2D::None;
    Color color = Color::White();
    int subdivisionCount = 12;
    int layer = 0;  ///< Of the visual object and its children, for a platform that isn't fixed.
    ElementReference parent = ElementReference::None;

protected:
    PlatformComponentData() = default;

private:
    void SetupRenderer(const InitArgs& args);
    void SetupPhysics(const InitArgs& args);
    /// Where the colliders of a fixed or visual platform go, and how its corners reach there.
    struct StaticPlacement {
        Vector2 offset;
        std::optional<Matrix4x4> transform;  ///< Corner space to the physics root's, for a platform under a parent.
    };
    StaticPlacement PlaceStatically(const InitArgs& args, bool hasParent) const;

    PlatformWorkMode _mode = PlatformWorkMode::Fixed;
    Ref<RigidBody2D> _rb;
    std::shared_ptr<IPolygonRenderer> _renderer;
    Quaternion _rotation;
};

}  // namespace Korvel::Core::Components
