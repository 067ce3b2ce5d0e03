#pragma once

#include <memory>
#include <unordered_set>
#include <vector>

#include "engine/render/camera.h"
#include "engine/scene/behaviour.h"
#include "level/player/level_player.h"
#include "level/setup/side_2d_camera_data.h"

namespace Korvel::Platformer::Character {
class Character2D;
}

namespace Korvel {

class RigidBody2D;
class CircleCollider2D;

/// What a modifier of the side-view camera reads.
struct Side2DCameraUpdateArgs {
    Vector3 cameraPos;  ///< The camera's present position, in abstract space.
    Rect target;        ///< At the target's x and y, of the target's size.
    Vector2 extends;    ///< Half the visible frame at z = 0.
};

/// What a modifier of the side-view camera may change.
struct Side2DCameraUpdateData {
    Vector3 newPos;  ///< Where the camera heads.
    Vector3 followForce;
    Vector3 effectOffset;         ///< Of the camera below the rig.
    Vector3 effectEulerRotation;  ///< Of the camera below the rig, in degrees.
};

/// Bends where the side-view camera goes, or shakes it.
class ISide2DCameraModifier {
public:
    virtual ~ISide2DCameraModifier() = default;
    virtual void UpdatePosition(const Side2DCameraUpdateArgs& args, Side2DCameraUpdateData& data) = 0;
};

class Side2DCamera;

/// Moves the side-view camera's probe to the camera's target every physics step. It runs on its own object, so that
/// the probe goes on following while the rig is switched off, and can enter the area that switches it on again.
class Side2DCameraProbe final : public Behaviour {
public:
    Ref<Side2DCamera> rig;

protected:
    void OnPhysicsStep() override;
};

/// The base of the rigs that move a level's camera.
class ACameraController : public Behaviour {
public:
    static void Describe(Fields<ACameraController>& fields);

    /// The level's rig of type `T`: the one registered with the player, else the first on the main camera or above
    /// it, else a new one on the main camera. Absent, with an error logged, when there is no main camera.
    template <std::derived_from<ACameraController> T>
    static Ref<T> FindOrCreateForLevel(Core::LevelPlayer& player) {
        if (Ref<T> found = player.GetExtra<T>(typeid(T))) return found;
        const Ref<Camera> main = Camera::Main();
        if (!main) {
            LogMissingCamera();
            return nullptr;
        }
        Ref<T> rig = main->GetComponentInParent<T>();
        if (!rig) rig = main->GetSceneObject().AddComponent<T>();
        player.SetExtra(typeid(T), Value(rig));
        return rig;
    }

    Ref<Camera> camera;

private:
    static void LogMissingCamera();
};

/// Follows a transform, a platformer character or a point in a 2D level seen from the side, keeping it within a window
/// of the frame with smoothing on each axis. Settings come by priority from areas of the level, and modifiers may
/// clamp or shake it. It sits on a parent of the camera, and follows on unscaled time.
class Side2DCamera final : public ACameraController {
public:
    using Modifier = ISide2DCameraModifier;
    using UpdateArgs = Side2DCameraUpdateArgs;
    using UpdateData = Side2DCameraUpdateData;

    /// What is followed: setting one kind lets go of the others.
    class CameraTarget {
    public:
        const Ref<Transform>& GetTransform() const { return _tr; }
        void SetTransform(const Ref<Transform>& transform);
        const Ref<Platformer::Character::Character2D>& GetCharacter() const { return _chr; }
        void SetCharacter(const Ref<Platformer::Character::Character2D>& character);
        /// Refreshed from the transform or the character while either lives.
        Vector3 Position();
        void SetPosition(Vector3 position);
        bool OnGround() const;

        Vector2 size;  ///< Only passed on to modifiers.

    private:
        Ref<Transform> _tr;
        Ref<Platformer::Character::Character2D> _chr;
        Vector3 _position;
    };

    /// Elements by priority; the selected one has the highest, and the earliest added of equals.
    template <class T>
    class PriorityList {
    public:
        struct Pair {
            int priority = 0;
            T element;
        };

        void Add(const T& element, int priority) {
            Remove(element);
            _elements.push_back({priority, element});
            if (_selected < 0 || priority > _elements[_selected].priority) _selected = std::ssize(_elements) - 1;
        }
        void Remove(const T& element) {
            const auto found = std::ranges::find(_elements, element, &Pair::element);
            if (found == _elements.end()) return;
            *found = std::move(_elements.back());
            _elements.pop_back();
            Reselect();
        }
        void Clear() {
            _elements.clear();
            _selected = -1;
        }
        /// A default value for none.
        T Selected() const { return _selected >= 0 ? _elements[_selected].element : T(); }
        int Count() const { return std::ssize(_elements); }

    private:
        void Reselect() {
            _selected = -1;
            for (int index = 0; index < std::ssize(_elements); ++index) {
                if (_selected < 0 || _elements[index].priority > _elements[_selected].priority) _selected = index;
            }
        }

        std::vector<Pair> _elements;
        int _selected = -1;
    };

    /// Modifiers added at run time; a modifier may remove itself while it runs.
    class ModifierList {
    public:
        void Add(const Ref<Modifier>& modifier);
        void Remove(const Ref<Modifier>& modifier);
        bool Contains(const Ref<Modifier>& modifier) const { return _values.contains(modifier); }
        void Update(const UpdateArgs& args, UpdateData& data);

    private:
        std::unordered_set<Ref<Modifier>> _values;
        std::vector<Ref<Modifier>> _order;  ///< The set in the order of adding, so that runs repeat.
        std::vector<Ref<Modifier>> _temp;
    };

    static void Describe(Fields<Side2DCamera>& fields);

    ModifierList& Modifiers() { return _modifiers; }
    std::shared_ptr<Side2DCameraData> Data() const { return _datalist.Selected(); }
    /// Replaces every record by this one.
    void SetData(const std::shared_ptr<Side2DCameraData>& data);
    void AddData(const std::shared_ptr<Side2DCameraData>& data, int priority);
    void RemoveData(const std::shared_ptr<Side2DCameraData>& data);

    const Ref<Transform>& Target() const { return _target.GetTransform(); }
    void SetTarget(const Ref<Transform>& target) { _target.SetTransform(target); }
    const Ref<Platformer::Character::Character2D>& TargetCharacter() const { return _target.GetCharacter(); }
    void SetTargetCharacter(const Ref<Platformer::Character::Character2D>& character);
    Vector3 TargetPosition() { return _target.Position(); }
    void SetTargetPosition(Vector3 position) { _target.SetPosition(position); }
    Vector2 TargetSize() const { return _target.size; }
    void SetTargetSize(Vector2 size) { _target.size = size; }

    /// The visible frame at z = 0, or at `z`, for the rig's position.
    Bounds CurrentFrame() { return GetCurrentFrame(0); }
    Bounds GetCurrentFrame(float z);
    /// The same for the camera's own position.
    Bounds CurrentAbsoluteFrame() { return GetCurrentAbsoluteFrame(0); }
    Bounds GetCurrentAbsoluteFrame(float z);

    /// Makes the probe that follows the target, on `layer`, for the settings areas to sense.
    void EnsureTrigger(int layer);
    const Ref<RigidBody2D>& TriggerBody() const { return _trigger.body; }
    /// Jumps to where the target is framed, without smoothing; nothing without a settings record.
    void GoTargetImmediate();

    static float DeltaTime();

    static float CameraApproach(float target, float currentPos, float amount, float oldPos, float dt);
    static Vector3 CameraApproach(Vector3 target, Vector3 currentPos, Vector3 amount, Vector3 oldPos, float dt);
    /// On the Euler angles.
    static Quaternion ApproachRotation(Quaternion target, Quaternion current, float amount, Quaternion prev, float dt);
    /// On the forward and up vectors.
    static Quaternion ApproachRotationOld(Quaternion target, Quaternion current, float amount, Quaternion prev,
                                          float dt);
    /// Each angle becomes the shortest signed turn from it to the target's, in -180..180.
    static void NormalizeEuler(Vector3& euler, Vector3 target);
    static void ToComponents(Quaternion rotation, Vector3& forward, Vector3& up);
    static Vector2 CalculateFrameSize(float fov, float aspect, float distance);
    static Vector2 CalculateFrameSizeWithTan(float tanFov, float aspect, float distance);

    /// Scales z so that the framing holds for screens of any shape.
    Vector3 Real2Abstract(Vector3 position) const;
    Vector3 Abstract2Real(Vector3 position) const;
    float Real2Abstract(float distance, Vector2 screenSize) const;
    float Abstract2Real(float distance, Vector2 screenSize) const;

    TransparencySortMode transparencySortMode = TransparencySortMode::Orthographic;
    float matchWidthHeight = 1;  ///< 0 scales z by the screen's width, 1 by its height.

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnLateFrame() override;

private:
    struct CameraTrigger {
        Ref<RigidBody2D> body;
        Ref<CircleCollider2D> collider;
    };
    struct FrameCalculator {
        Bounds CalculateFrame(const Camera& camera, Vector3 selfPosition, float targetPlaneZ);

        float _lastFOV = 0;
        float _tanFOV = 0;
    };

    Vector3 GetTargetCameraPos(const Side2DCameraData& data, Vector3 targetPos, float maxHorizonralOffsetRate,
                               bool onGround, Vector2& frameExtends);
    void ApplyOffsetLimits(const Side2DCameraData& data, float maxHorizonralOffsetRate, bool onGround, float& rx,
                           float& ry);
    void UpdateEnabled() { SetEnabled(bool(_datalist.Selected())); }
    float ScreenScale() const;

    Ref<Transform> _tr;
    CameraTarget _target;
    Vector3 _lastTargetPosition;
    FrameCalculator _frameCalculator;
    Vector3 _strictPosition;
    CameraTrigger _trigger;
    PriorityList<std::shared_ptr<Side2DCameraData>> _datalist;
    bool _seperatedFromGround = false;
    Vector3 _prevCameraPos;
    ModifierList _modifiers;
};

}  // namespace Korvel
