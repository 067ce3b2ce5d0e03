#pragma once

#include "animation/curve.h"
#include "components/colliders/collider_shapes.h"
#include "foundation/relays/contact_relays_2d.h"
#include "foundation/scheduling/action_manager.h"
#include "kits/platformer/camera/side_2d_camera.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Platformer {

/// An area of the level that gives the side-view camera its settings while the camera's probe is inside, or while
/// forced, and may keep the frame within limits around its own position.
class Camera2DBaseData : public Core::BaseComponent,
                         public ISide2DCameraModifier,
                         public Trigger2DListener,
                         public Core::IChild {
public:
    enum Input { EnableArea = 0, DisableArea = 1, SetPriority = 2, Force = 3, Unforce = 4 };

    static void Describe(Fields<Camera2DBaseData>& fields);

    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    void End() override;
    void UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) override;
    void TriggerBegan2D(Trigger2DCallbacks&, Collider2D& other) override;
    void TriggerEnded2D(Trigger2DCallbacks&, Collider2D& other) override;
    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

    virtual void Activate();
    virtual void Deactivate();
    bool IsActive() const { return _active; }
    const Ref<Side2DCamera>& Camera() const { return _camera; }
    const std::shared_ptr<Side2DCameraData>& SettingsInUse() const { return _data; }

    int priority = 0;
    float xMin = Math::NaN, xMax = Math::NaN, yMin = Math::NaN, yMax = Math::NaN;  ///< NaN for no limit.
    Core::Components::Collider2DShape shape;
    bool _startDisabled = false;

protected:
    /// Starts the area with these settings.
    void StartArea(const InitArgs& args, std::shared_ptr<Side2DCameraData> data);

private:
    void UpdateState();

    ElementReference _parent = ElementReference::None;
    Ref<Collider2D> _collider;
    Ref<Transform> _area;
    std::shared_ptr<Side2DCameraData> _data;
    int _cPriority = 0;
    bool _forcedMode = false;
    bool _touchingTarget = false;
    bool _active = false;
    Ref<Side2DCamera> _camera;
};

/// A settings area with a settings record of its own.
class Camera2DData final : public Camera2DBaseData {
public:
    static void Describe(Fields<Camera2DData>& fields);
    void Start(const InitArgs& args) override;

    std::shared_ptr<Side2DCameraData> data = std::make_shared<Side2DCameraData>();
};

struct Camera2DComponent final : Core::ComponentDefinitionOf<Camera2DData> {};

/// A settings area whose record is made from its own fields.
class CameraGroup2DData final : public Camera2DBaseData {
public:
    struct DynamicData {
        static void Describe(Fields<DynamicData>& fields);

        float zOffset = 15;
        Vector2 movementRate{1, 1};
        float verticalOffset = -0.5f;
        float horizontalOffset = 0;
        float verticalOffsetAir = 0;
    };

    static void Describe(Fields<CameraGroup2DData>& fields);
    void Start(const InitArgs& args) override;
    void Activate() override;
    void Deactivate() override;

    float maxZOffset = 25;
    bool snapGround = false;
    float snapBreakOffset = 0.7f;
    float maxHorizonralOffsetRate = 0.2f;
    Vector3 followForce{10, 10, 10};
    std::vector<DynamicData> points;  ///< For the level's authors.

private:
    ActionManager::Routine _updateRoutine;
};

struct CameraGroup2DComponent final : Core::ComponentDefinitionOf<CameraGroup2DData> {};

/// Shakes the side-view camera for `time` seconds of scaled time when signalled.
class Camera2DShakeData final : public Core::BaseComponent, public ISide2DCameraModifier {
public:
    enum Input { Stop = 1 };

    static void Describe(Fields<Camera2DShakeData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    void UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) override;

    float frequency = 8;  ///< Oscillations per second.
    Vector3 amplitude{1, 0, 0};
    Vector3 rotationalAmplitude;
    Animation::Curve amplitudeOverTime;  ///< Over 0 to 1.
    float time = 0;                      ///< Seconds.

private:
    Ref<Side2DCamera> FindCamera() const;

    Ref<Core::LevelPlayer> _player;
    float _startTime = 0;
};

struct Camera2DShake final : Core::ComponentDefinitionOf<Camera2DShakeData> {};

}  // namespace Korvel::Platformer
