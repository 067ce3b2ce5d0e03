#pragma once

#include <functional>
#include <memory>

#include "engine/core/callback.h"
#include "foundation/physics/query_lists_2d.h"
#include "foundation/scheduling/action_manager.h"
#include "foundation/utilities/health.h"
#include "kits/platformer/character/character_modules.h"
#include "kits/platformer/character/damage_data.h"
#include "kits/platformer/character/poise.h"
#include "kits/platformer/modifiers/modifier_manager.h"

namespace Korvel::Animation {
class AAnimation;
}

namespace Korvel {
class Collider2D;
class GameSetup;
class CharacterMappings;
}  // namespace Korvel

namespace Korvel::Platformer {
class SurfaceFilter;
}

namespace Korvel::Platformer::Character {

class DamageHandlerState;
class StateModuleData;

/// A side-view character on a 2D body, made of modules. Each physics step runs its property modifiers, its control
/// modules (which write its input), its active state, its move and jump modules and its own scheduler, then ends the
/// input step.
class Character2D : public Behaviour {
public:
    /// One state module that an action button starts.
    struct InputMapping {
        static void Describe(Fields<InputMapping>& fields);

        /// The module in the slot, a component or one made by data.
        Ref<IStateModule> Module() const;
        /// Takes over the slot, detaching the module it held.
        void SetModule(Character2D& character, const Ref<IStateModule>& value, int actionIndex);
        void SetModule(Character2D& character, const std::shared_ptr<Object>& value, int actionIndex);

        Ref<Component> module;
        Ref<StateModuleData> _moduleData;
        int actionIndex = 0;

    private:
        void Detach();

        /// A module that isn't a component, made by data; kept alive here.
        std::shared_ptr<Object> _ownedModule;
    };

    static void Describe(Fields<Character2D>& fields);

    /// Back to a fresh state in this game setup and team.
    void Reset(GameSetup& gameSetup, int team);

    // State control.
    const Ref<IStateModule>& CurrentState() const { return _activeState.stt; }
    void InterruptCurrentState();
    /// Installs the module that the data gives when it accepts; false when the data gives none.
    bool TrySetCurrentState(StateModuleData& moduleData, int actionIndex);
    bool TrySetCurrentState(StateModuleData& moduleData, int actionIndex, Ref<IStateModule>& module);
    bool TrySetCurrentState(const Ref<IStateModule>& module, int actionIndex, bool interruptCurrent);
    /// Makes it the active state without asking it.
    void SetExternalState(const Ref<IStateModule>& state, int actionIndex);

    // Mapping slots.
    void SetModule(int index, const Ref<IStateModule>& state, int actionIndex);
    void SetModuleData(int index, StateModuleData& data, int actionIndex);
    const std::vector<InputMapping>& States() const { return _inputMapper; }

    CharacterInput& Input() { return *_input; }
    const Ref<Animation::AAnimation>& Animation() const { return _animation; }
    const Ref<DamageHandlerState>& DamageHandler() const { return _damageHandler; }
    GameSetup& GetGameSetup() const { return *_gameSetup; }
    ActionManager& GetActionManager() { return *_actions; }
    int CurrentMoveModuleIndex() const { return _currentMoveModule; }
    int CurrentJumpModuleIndex() const { return _currentJumpModule; }
    const ModuleList<BaseMoveModule>& MoveModules() const { return _moveModules; }
    const ModuleList<BaseJumpModule>& JumpModules() const { return _jumpModules; }
    const ModuleList<IControlModule>& ControlModules() const { return _controlModules; }
    ModuleList<BaseMoveModule>& MoveModules() { return _moveModules; }
    ModuleList<BaseJumpModule>& JumpModules() { return _jumpModules; }
    ModuleList<IControlModule>& ControlModules() { return _controlModules; }
    WalkMode BodyState() const { return _state.walkMode; }
    int CurrentAirJumpCount() const { return _airJumpCount; }
    float LastGroundTime() const { return _lastGroundTime; }
    const GroundContact& GetGroundContact() const { return _groundContact; }
    bool OnGround() const { return _groundContact.OnGround(); }
    bool OnGroundStanding() const;
    bool IsWalkDisabled() const;

    float MaxHealth() const { return _health.Max(); }
    void SetMaxHealth(float max) { _health.SetMax(max); }
    float Health() const { return _health.Current(); }
    float MaxPoise() const { return _poise.Max(); }
    void SetMaxPoise(float max) { _poise.SetMax(max); }
    bool Alive() const { return _health.Alive(); }
    bool Active() const;
    void SetActive(bool active);

    // The body.
    RigidBody2D& Rigidbody() const { return *_rigidbody; }
    float Mass() const;
    float GravityScale() const;
    Vector3 CurrentVelocity() const;
    void SetCurrentVelocity(Vector3 velocity);
    float AngularVelocity() const;
    float PhysicalRotation() const;
    bool IsRigidbodySleeping() const;
    void AddForce(Vector2 force, ForceMode mode = ForceMode::Force);
    void AddTorque(float torque, ForceMode mode = ForceMode::Force);
    void WakeRigidbody();
    Vector2 PhysicalPosition() const;
    void SetPhysicalPosition(Vector2 position);
    Vector3 TransformPoint(Vector3 point) const;
    Vector3 InverseTransformPoint(Vector3 point) const;

    const Ref<Collider2D>& BodyCollider() const { return _body; }
    /// It must be on the character's own object.
    void SetBodyCollider(const Ref<Collider2D>& collider);
    Vector3 Position() const;
    /// Also stops the body.
    void SetPosition(Vector3 position);
    /// The sign is the facing: positive to the right.
    float Direction() const;
    /// 0 leaves the facing as it is.
    void SetDirection(float direction);
    Vector2 Size() const;
    Vector3 LocalCenter() const { return {0, Size().y / 2, 0}; }
    Vector3 Center() const;
    Bounds GetBounds() const;
    Vector3 PhysicalCenter() const;
    void SetControlModulesEnabled(bool enabled);

    void AddPropertyModifier(const Ref<PropertyModifier::IModifierDescription>& description,
                             PropertyModifier::Modifier modifier);
    void AddOrUpdatePropertyModifier() {}

    /// Pauses the move modules for `airTime` seconds and lets go of the ground.
    void JumpStart(float airTime);
    bool IsEnemy(const Character2D& other) const;
    bool IsEnemy(const GameSetup& gameSetup, int team) const;
    void Attack(Character2D& target, const DamageData& data) { target.TakeDamage(data); }
    void TakeDamage(const DamageData& damage);

    static Ref<Character2D> FromCollider(const Collider2D& collider);
    static Ref<Character2D> FromRigidbody(const RigidBody2D& body);

    // Surface queries, through the ground filter.
    SurfaceFilter& GroundFilter() const;
    Ref<RigidBody2D> FindGround(Vector2& normal) const;
    Ref<RigidBody2D> FindWallTop(Vector2& point, Vector2& normal) const;
    Ref<RigidBody2D> FindCeiling(Vector2& point, Vector2& normal) const;
    Ref<RigidBody2D> FindGroundOnDirection(Vector2 direction, Vector2& point, Vector2& normal) const;
    bool IsTouchingGround() const;
    bool IsTouchingLayers(int layerMask) const;
    bool IsTouchingLayers() const;
    Collider2dList OverlapAreaForGround(Vector2 point) const;
    ContactPoint2DList GetContacts(const ContactFilter2D& filter) const;
    /// Whether the body fits above the ground below `position`; `hit` tells how far above it the capsule's foot is.
    bool FindGroundAtPosition(Vector2 position, float checkDistance, RayHit2D& hit) const;

    /// Raised by every hit that finds the character dead.
    Callback<void(Character2D&)> OnDeath;
    int Team = 0;
    Ref<SurfaceFilter> groundFilter;  ///< The shared default when unset.

protected:
    void OnCreate() override;
    void OnDestroy() override;
    void OnPhysicsStep() override;

private:
    struct ActiveState {
        Ref<IStateModule> stt;
        /// Keeps a module made by data alive while it is the active state.
        std::shared_ptr<Object> keepAlive;
        int inputIndex = 0;
        bool ownComponent = false;
    };

    void InitializeMapping(InputMapping& mapping);
    void SetActiveState(const Ref<IStateModule>& module, std::shared_ptr<Object> keepAlive, int inputIndex,
                        bool ownComponent);
    bool TryActivate(const Ref<IStateModule>& module, std::shared_ptr<Object> keepAlive, int actionIndex);
    void ReleaseActiveState();
    void UpdateState();
    void UpdateMoveModules();
    void UpdateJumpModules();
    template <class T>
    static void SetEnabledModule(Character2D& character, const ModuleList<T>& list, int& current, int index);
    void EnsureActionIndex(int index);

    Ref<Collider2D> _body;
    Ref<Animation::AAnimation> _animation;
    ModuleList<BaseMoveModule> _moveModules;
    ModuleList<BaseJumpModule> _jumpModules;
    ModuleList<IControlModule> _controlModules;
    Ref<DamageHandlerState> _damageHandler;
    std::vector<InputMapping> _inputMapper;
    Korvel::Health _health{10};
    Poise _poise;
    Ref<RigidBody2D> _rigidbody;
    int _currentMoveModule = -1;
    int _currentJumpModule = -1;
    GroundContact _groundContact;
    int _airJumpCount = 0;
    float _lastGroundTime = 0;
    float _disableWalkTill = 0;
    std::unique_ptr<CharacterInput> _input = std::make_unique<CharacterInput>();
    ActiveState _activeState;
    CharacterState _state;
    Ref<GameSetup> _gameSetup;
    std::unique_ptr<ActionManager> _actions = std::make_unique<ActionManager>();
    PropertyModifier::ModifierManager _modifiers;
};

}  // namespace Korvel::Platformer::Character
