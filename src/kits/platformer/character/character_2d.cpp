/*
 * Runs a platformer character as interchangeable modules around one rigid body. In a physics step
 * the control modules go first, then the active state or the input mapping that starts one, then
 * the choice of one move and one jump module, and last the input is marked as consumed. These
 * parts share _state, _groundContact and _airJumpCount, so their order matters. At most one state
 * is active; input, damage and outside callers enter it through SetActiveState, and
 * ReleaseActiveState ends it. OnCreate finishes with Reset, which brings health, input, contact
 * and modules back to their start.
 */
#include "kits/platformer/character/character_2d.h"

#include <climits>
#include <stdexcept>

#include "animation/a_animation.h"
#include "engine/physics2d/collider_2d.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"
#include "kits/platformer/character/damage_handler_state.h"
#include "kits/platformer/character/state_module_data.h"
#include "kits/platformer/movement/surface_filter.h"
#include "level/setup/game_setup.h"

namespace Korvel::Platformer::Character {

void Character2D::InputMapping::Describe(Fields<InputMapping>& fields) {
    fields.Add("module", &InputMapping::module)
        .Add("_moduleData", &InputMapping::_moduleData)
        .Add("actionIndex", &InputMapping::actionIndex);
}

Ref<IStateModule> Character2D::InputMapping::Module() const {
    // An owned module wins over the component reference. SetModule fills at most one of the two,
    // after Detach has emptied both.
    if (_ownedModule) return Ref<Object>(_ownedModule).As<IStateModule>();
    return module.As<IStateModule>();
}

void Character2D::InputMapping::Detach() {
    // The module is told before the references go, since dropping _ownedModule may destroy it.
    if (const Ref<IStateModule> current = Module()) current->Deattached();
    module = nullptr;
    _ownedModule = nullptr;
}

void Character2D::InputMapping::SetModule(Character2D& character, const Ref<IStateModule>& value, int index) {
    Detach();
    module = value.As<Component>();
    actionIndex = index;
    if (const Ref<IStateModule> current = Module()) current->Attached(character);
}

void Character2D::InputMapping::SetModule(Character2D& character, const std::shared_ptr<Object>& value, int index) {
    Detach();
    // True for a component, which is held by plain reference; another kind of object is kept alive
    // by the mapping itself. Null takes the second branch and leaves the mapping empty.
    if (value && value.get() == dynamic_cast<Object*>(dynamic_cast<Component*>(value.get()))) {
        module = Ref<Object>(value).As<Component>();
    } else {
        _ownedModule = value;
    }
    actionIndex = index;
    if (const Ref<IStateModule> current = Module()) current->Attached(character);
}

void Character2D::Describe(Fields<Character2D>& fields) {
    fields.Add("_body", &Character2D::_body)
        .Add("_animation", &Character2D::_animation)
        .Add("_moveModules", &Character2D::_moveModules)
        .Add("_jumpModules", &Character2D::_jumpModules)
        .Add("_controlModules", &Character2D::_controlModules)
        .Add("_damageHandler", &Character2D::_damageHandler)
        .Add("_inputMapper", &Character2D::_inputMapper)
        .Add("_health", &Character2D::_health)
        .Add("_poise", &Character2D::_poise)
        .Add("Team", &Character2D::Team)
        .Add("groundFilter", &Character2D::groundFilter);
}

void Character2D::OnCreate() {
    _rigidbody = GetComponent<RigidBody2D>();
    if (_animation) _animation->EnsureInit();
    // Attached hands this character to the modules, so the body and the animation are in place
    // first.
    for (InputMapping& mapping : _inputMapper) InitializeMapping(mapping);
    Reset(GameSetup::DefaultSetup(), 0);
}

void Character2D::OnDestroy() {
    for (InputMapping& mapping : _inputMapper) {
        if (const Ref<IStateModule> module = mapping.Module()) module->Deattached();
    }
}

void Character2D::InitializeMapping(InputMapping& mapping) {
    if (mapping._moduleData) {
        // The described module has not been attached yet. Dropping it here keeps the Detach inside
        // SetModule from sending Deattached to a module that got no Attached.
        mapping.module = nullptr;
        mapping.SetModule(*this, mapping._moduleData->GetModule(*this), 0);
    } else if (const Ref<IStateModule> module = mapping.Module()) {
        module->Attached(*this);
    }
}

void Character2D::Reset(GameSetup& gameSetup, int team) {
    _gameSetup = gameSetup;
    _modifiers.Reset();
    Team = team;
    // Comes before health, input and ground contact are renewed, so whatever the state's
    // Interrupted does to them is overwritten below.
    InterruptCurrentState();
    _health.SetCurrent(_health.Max());
    _input->Reset();
    _poise.Reset(gameSetup.PoiseRecoverRate);
    _groundContact = {};
    _lastGroundTime = 0;
    _disableWalkTill = 0;
    _airJumpCount = INT_MAX;  // No air jump before the first touch of the ground.
    // Undoes the disabling that TakeDamage does on death.
    SetEnabled(true);
    _actions->StopAllActions();
    for (int index = 0; index < _controlModules.Count(); ++index) {
        if (IControlModule* module = _controlModules[index]) module->Initialize(*this);
    }
}

// --- The physics step ---

void Character2D::OnPhysicsStep() {
    _modifiers.Update();
    for (int index = 0; index < _controlModules.Count(); ++index) {
        IControlModule* module = _controlModules[index];
        if (module && module->ModuleEnabled()) module->UpdateModule(*this);
    }
    // The state goes before movement because the walk mode in _state is passed to the move and
    // jump modules in this same step. Moving goes before jumping so that a landing sets
    // _airJumpCount to 0 before the jump modules look at it.
    UpdateState();
    UpdateMoveModules();
    UpdateJumpModules();
    _actions->Update(Time::FixedDelta());
    // Consumed last, so that the modules of one step work from the same input.
    _input->Consumed();
}

void Character2D::UpdateState() {
    if (!_activeState.stt) {
        // Every pressed mapping that accepts takes over from the one before it, so the last one wins.
        for (int index = 0; index < static_cast<int>(_inputMapper.size()); ++index) {
            // Buttons and mappings share their index: a mapping's place in the list decides which
            // button it answers to.
            const CharacterInput::Button button = _input->Actions()[index];
            if (!button) continue;
            const Ref<IStateModule> module = _inputMapper[index].Module();
            if (module && module->TryEnable(*this, button, _inputMapper[index].actionIndex)) {
                // With mappings 0 and 2 both pressed and willing, 0 becomes active and is
                // interrupted again as 2 takes over. The final true says that the mapping has
                // attached the module already, so activation does not attach it again.
                SetActiveState(module, nullptr, index, true);
            }
        }
    }
    if (const Ref<IStateModule> state = _activeState.stt) {
        // A state started above gets its first update in the same step, and returning false ends
        // it. The index stored at activation picks the button, for states set from outside too, so
        // it has to be valid in Actions().
        if (!state->UpdateModule(*this, _input->Actions()[_activeState.inputIndex], _state)) ReleaseActiveState();
    }
}

void Character2D::UpdateMoveModules() {
    int chosen = -1;
    if (!IsWalkDisabled()) {
        // Goes from the back, so later modules take precedence, and those before the chosen one
        // are not asked in this step. While walking is disabled none is asked, and chosen stays
        // -1, which switches the current module off.
        for (int index = _moveModules.Count() - 1; index >= 0; --index) {
            BaseMoveModule* module = _moveModules[index];
            if (module && module->UpdateModule(*this, _groundContact, _state.walkMode)) {
                chosen = index;
                break;
            }
        }
    }
    if (_groundContact.OnGround()) {
        _lastGroundTime = Time::FixedNow();
        _airJumpCount = 0;
    }
    SetEnabledModule(*this, _moveModules, _currentMoveModule, chosen);
}

void Character2D::UpdateJumpModules() {
    int chosen = -1;
    // The other way round from the move modules: the earliest that accepts wins, and those after
    // it are not asked.
    for (int index = 0; index < _jumpModules.Count(); ++index) {
        BaseJumpModule* module = _jumpModules[index];
        if (module && module->UpdateModule(*this, _airJumpCount, _state.walkMode)) {
            chosen = index;
            break;
        }
    }
    SetEnabledModule(*this, _jumpModules, _currentJumpModule, chosen);
}

template <class T>
void Character2D::SetEnabledModule(Character2D& character, const ModuleList<T>& list, int& current, int index) {
    if (index == current) return;
    // Reached on a change of choice alone, so a module is not enabled anew at every step. The old
    // index is checked against the list because the list may have become shorter since it was
    // stored.
    if (current >= 0 && current < list.Count()) {
        if (T* old = list[current]) old->SetEnabled(character, false);
    }
    current = index;
    if (index >= 0) {
        if (T* module = list[index]) module->SetEnabled(character, true);
    }
}

// --- State control ---

void Character2D::SetActiveState(const Ref<IStateModule>& module, std::shared_ptr<Object> keepAlive, int inputIndex,
                                 bool ownComponent) {
    // The old state is ended in full before the new one is recorded; the other way round, its
    // release would wipe the new record.
    InterruptCurrentState();
    _activeState = {module, std::move(keepAlive), inputIndex, ownComponent};
    // A module passed without ownComponent is attached just for its time as the active state.
    // ReleaseActiveState sends the matching Deattached.
    if (!ownComponent && module) module->Attached(*this);
}

void Character2D::ReleaseActiveState() {
    // The record is emptied first, so that Deattached finds no active state and a call back into
    // this class cannot release it twice. The local copy holds the module until the return.
    ActiveState released = std::exchange(_activeState, {});
    if (released.stt && !released.ownComponent) released.stt->Deattached();
    _state.Reset();
}

void Character2D::InterruptCurrentState() {
    if (const Ref<IStateModule> state = _activeState.stt) {
        // Interrupted may itself release or replace the state. This copy keeps the module alive
        // through the call, and the comparison after it keeps a successor from being released.
        const std::shared_ptr<Object> keepAlive = _activeState.keepAlive;
        state->Interrupted(*this);
        if (_activeState.stt == state) ReleaseActiveState();
    }
}

bool Character2D::TryActivate(const Ref<IStateModule>& module, std::shared_ptr<Object> keepAlive, int actionIndex) {
    // The module is asked before the current state is touched, so a refusal leaves that state
    // running. It gets an empty button, as no press led here; actionIndex serves as the input
    // index for later updates.
    if (!module || !module->TryEnable(*this, CharacterInput::Button(), 0)) return false;
    SetActiveState(module, std::move(keepAlive), actionIndex, false);
    return true;
}

bool Character2D::TrySetCurrentState(StateModuleData& moduleData, int actionIndex) {
    Ref<IStateModule> module;
    return TrySetCurrentState(moduleData, actionIndex, module);
}

bool Character2D::TrySetCurrentState(StateModuleData& moduleData, int actionIndex, Ref<IStateModule>& module) {
    const std::shared_ptr<Object> made = moduleData.GetModule(*this);
    module = made ? Ref<Object>(made).As<IStateModule>() : nullptr;
    // A module that is no component lives as long as it is the active state.
    const bool isComponent = made && dynamic_cast<Component*>(made.get());
    // Data that yields no module ends here as false, since the reference is null. A running state
    // is replaced without asking, unlike in the overload that takes interruptCurrent.
    return TryActivate(module, isComponent ? nullptr : made, actionIndex);
}

bool Character2D::TrySetCurrentState(const Ref<IStateModule>& module, int actionIndex, bool interruptCurrent) {
    if (_activeState.stt && !interruptCurrent) return false;
    return TryActivate(module, nullptr, actionIndex);
}

void Character2D::SetExternalState(const Ref<IStateModule>& state, int actionIndex) {
    // Goes past TryEnable, so the state cannot refuse. A null state just ends the current one.
    SetActiveState(state, nullptr, actionIndex, false);
}

void Character2D::EnsureActionIndex(int index) {
    // Growing from 2 entries to reach index 4 leaves 2 and 3 as empty mappings, which UpdateState
    // passes over. A negative index grows nothing and makes the at() of the callers throw.
    if (static_cast<int>(_inputMapper.size()) <= index) _inputMapper.resize(index + 1);
}

void Character2D::SetModule(int index, const Ref<IStateModule>& state, int) {
    EnsureActionIndex(index);
    _inputMapper.at(index).SetModule(*this, state, 0);
}

void Character2D::SetModuleData(int index, StateModuleData& data, int) {
    EnsureActionIndex(index);
    // Taken after the growth, because resize can move the mappings and leave an earlier reference
    // dangling.
    InputMapping& mapping = _inputMapper.at(index);
    mapping._moduleData = data;
    mapping.SetModule(*this, data.GetModule(*this), 0);
}

// --- Damage ---

void Character2D::TakeDamage(const DamageData& damage) {
    // Without a handler the damage comes straight off the health. Death interrupts the state and
    // disables the character until Reset; a survived hit interrupts it if DecreasePoise returns
    // true.
    if (!_damageHandler) {
        _health.SetCurrent(_health.Current() - damage.damage);
        if (!_health.Alive()) {
            InterruptCurrentState();
            SetEnabled(false);
        } else if (_poise.DecreasePoise(damage.damage)) {
            InterruptCurrentState();
        }
    } else if (_damageHandler->HandleDamage(*this, _health, _poise, damage)) {
        // The handler doubles as a state: when HandleDamage returns true it replaces whatever was
        // running.
        SetActiveState(_damageHandler.As<IStateModule>(), nullptr, 0, true);
    }
    // Tested after both branches, so a death brought about by a handler is reported too, once the
    // state has changed.
    if (!_health.Alive()) OnDeath(*this);
}

bool Character2D::IsEnemy(const Character2D& other) const {
    return other.Alive() && IsEnemy(other.GetGameSetup(), other.Team);
}

bool Character2D::IsEnemy(const GameSetup& gameSetup, int team) const {
    // Setups are compared by address, so characters of different setups are not enemies, whatever
    // their teams.
    if (!_gameSetup || _gameSetup.Get() != &gameSetup || !Alive()) return false;
    // A team that the setup has no place for is nobody's enemy.
    if (!GameSetup::TeamSetup::Holds(Team) || !GameSetup::TeamSetup::Holds(team)) return false;
    return gameSetup.Teams().IsEnemy(Team, team);
}

Ref<Character2D> Character2D::FromCollider(const Collider2D& collider) {
    const Ref<RigidBody2D> body = collider.Body();
    return body ? FromRigidbody(*body) : nullptr;
}

Ref<Character2D> Character2D::FromRigidbody(const RigidBody2D& body) {
    return body.GetComponent<Character2D>();
}

// --- Queries and the body ---

bool Character2D::OnGroundStanding() const {
    // Contact is not enough: the filter must also accept the normal as ground, so a character can
    // touch a slope without standing on it.
    return _groundContact.OnGround() && GroundFilter().IsGroundNormal(_groundContact.normal);
}

bool Character2D::IsWalkDisabled() const {
    return _disableWalkTill > Time::FixedNow();
}

void Character2D::JumpStart(float airTime) {
    // With the clock at 2.0 and an airTime of 0.2, the move modules are not asked until 2.2.
    // Nothing refreshes the contact meanwhile, so it is emptied here; a stale one would keep
    // setting _airJumpCount to 0 during the jump.
    _disableWalkTill = Time::FixedNow() + airTime;
    _groundContact = {};
}

bool Character2D::Active() const {
    return GetSceneObject().IsActiveSelf();
}

void Character2D::SetActive(bool active) {
    GetSceneObject().SetActive(active);
}

float Character2D::Mass() const {
    // _rigidbody is fetched in OnCreate, and this and the other plain body accessors rely on it
    // without a check.
    return _rigidbody->Mass();
}

float Character2D::GravityScale() const {
    return _rigidbody->GravityScale();
}

Vector3 Character2D::CurrentVelocity() const {
    const Vector2 velocity = _rigidbody->Velocity();
    return {velocity.x, velocity.y, 0};
}

void Character2D::SetCurrentVelocity(Vector3 velocity) {
    _rigidbody->SetVelocity(velocity.XY());
}

float Character2D::AngularVelocity() const {
    return _rigidbody->AngularVelocity();
}

float Character2D::PhysicalRotation() const {
    return _rigidbody->Rotation();
}

bool Character2D::IsRigidbodySleeping() const {
    return _rigidbody->IsSleeping();
}

BodyType2D Character2D::RigidbodyType() const {
    return _rigidbody->BodyType();
}

Event<bool>& Character2D::VisibilityChanged() {
    return _animation->VisibilityChanged;
}

void Character2D::AddForce(Vector2 force, ForceMode mode) {
    _rigidbody->AddForce(force, mode);
}

void Character2D::AddTorque(float torque, ForceMode mode) {
    _rigidbody->AddTorque(torque, mode);
}

void Character2D::WakeRigidbody() {
    _rigidbody->WakeUp();
}

Vector2 Character2D::PhysicalPosition() const {
    return _rigidbody->Position();
}

void Character2D::SetPhysicalPosition(Vector2 position) {
    // Moves the body and leaves its velocity, whereas SetPosition also moves the transform and
    // stops the body.
    _rigidbody->SetPosition(position);
}

Vector3 Character2D::TransformPoint(Vector3 point) const {
    return GetTransform().TransformPoint(point);
}

Vector3 Character2D::InverseTransformPoint(Vector3 point) const {
    return GetTransform().InverseTransformPoint(point);
}

void Character2D::SetBodyCollider(const Ref<Collider2D>& collider) {
    // Size() and the collider's offset are read in this character's own local space, as in
    // FindGroundAtPosition, which holds just for a collider on the same object. Null is accepted
    // and leaves the character without a body collider.
    if (collider && &collider->GetSceneObject() != &GetSceneObject()) {
        throw std::invalid_argument(
            "BodyCollider property has to be a collider that is attached to the root game object of the Character2D");
    }
    _body = collider;
}

Vector3 Character2D::Position() const {
    return GetTransform().Position();
}

void Character2D::SetPosition(Vector3 position) {
    GetTransform().SetPosition(position);
    // Before OnCreate there is no body yet, and the transform moves alone.
    if (_rigidbody) {
        _rigidbody->SetPosition(position.XY());
        _rigidbody->SetVelocity({});
    }
}

float Character2D::Direction() const {
    return GetTransform().LocalScale().x;
}

void Character2D::SetDirection(float direction) {
    if (direction == 0) return;
    Vector3 scale = GetTransform().LocalScale();
    // Flips the sign and keeps the magnitude: a scale of -1.5 with direction 0.2 becomes 1.5.
    // Direction() returns that scale, so its result is not limited to -1 and 1.
    if ((direction > 0) != (scale.x > 0)) {
        scale.x = -scale.x;
        GetTransform().SetLocalScale(scale);
    }
}

Vector2 Character2D::Size() const {
    // The size is in local units, before the transform's scale. Without a body, or with another
    // kind of collider, it is zero.
    if (!_body) return {};
    if (const auto* capsule = dynamic_cast<const CapsuleCollider2D*>(_body.Get())) return capsule->Size();
    if (const auto* box = dynamic_cast<const BoxCollider2D*>(_body.Get())) return box->Size();
    if (const auto* circle = dynamic_cast<const CircleCollider2D*>(_body.Get())) {
        return {2 * circle->Radius(), 2 * circle->Radius()};
    }
    return {};
}

Vector3 Character2D::Center() const {
    return TransformPoint(LocalCenter());
}

Bounds Character2D::GetBounds() const {
    return _body ? _body->WorldBounds() : Bounds{Position(), {}};
}

Vector3 Character2D::PhysicalCenter() const {
    return GetBounds().center;
}

void Character2D::SetControlModulesEnabled(bool enabled) {
    for (int index = 0; index < _controlModules.Count(); ++index) {
        if (IControlModule* module = _controlModules[index]) module->SetModuleEnabled(enabled);
    }
}

void Character2D::AddPropertyModifier(const Ref<PropertyModifier::IModifierDescription>& description,
                                      PropertyModifier::Modifier modifier) {
    _modifiers.Ensure();
    _modifiers.AddModifier(Ref<Component>(this), description, modifier);
}

// --- Surface queries ---

SurfaceFilter& Character2D::GroundFilter() const {
    // The default filter is shared, so a change made through this reference reaches the other
    // characters that have no filter of their own.
    return groundFilter ? *groundFilter : SurfaceFilter::Default();
}

Ref<RigidBody2D> Character2D::FindGround(Vector2& normal) const {
    return GroundFilter().FindGround(*_rigidbody, normal);
}

Ref<RigidBody2D> Character2D::FindWallTop(Vector2& point, Vector2& normal) const {
    return GroundFilter().FindWallTop(*_rigidbody, point, normal);
}

Ref<RigidBody2D> Character2D::FindCeiling(Vector2& point, Vector2& normal) const {
    return GroundFilter().FindCeiling(*_rigidbody, point, normal);
}

Ref<RigidBody2D> Character2D::FindGroundOnDirection(Vector2 direction, Vector2& point, Vector2& normal) const {
    return GroundFilter().FindGroundOnDirection(*_rigidbody, direction, point, normal);
}

bool Character2D::IsTouchingGround() const {
    return GroundFilter().IsTouchingGround(*_rigidbody);
}

bool Character2D::IsTouchingLayers(int layerMask) const {
    return GroundFilter().IsTouchingLayers(*_rigidbody, layerMask);
}

bool Character2D::IsTouchingLayers() const {
    return IsTouchingLayers(AllLayers);
}

Collider2dList Character2D::OverlapAreaForGround(Vector2 point) const {
    // Tests the body collider as if the rigid body stood at the point. Needs a body collider,
    // unlike Size() and GetBounds().
    return GroundFilter().OverlapBoundsWithOffset(*_body, point - _rigidbody->Position());
}

ContactPoint2DList Character2D::GetContacts(const ContactFilter2D& filter) const {
    return ContactPoint2DList(*_rigidbody, filter);
}

bool Character2D::FindGroundAtPosition(Vector2 position, float checkDistance, RayHit2D& hit) const {
    const Vector2 size = Size();
    const Vector2 offset = _body ? _body->Offset() : Vector2();
    // The spine joins the centres of a capsule's two end circles: a size of 1 x 2 gives half a
    // spine of 1 - 0.5 = 0.5, so the centres lie 1 apart.
    const float halfSpine = size.y / 2 - size.x / 2;
    const Vector2 top = TransformPoint({offset.x, offset.y + halfSpine, 0}).XY();
    const Vector2 bottom = TransformPoint({offset.x, offset.y - halfSpine, 0}).XY();
    const Vector2 spine = top - bottom;
    const float length = spine.Magnitude();
    // A round or square body has no spine: its circle is half its scaled width, cast straight down.
    const Vector2 direction = length > 0 ? -spine / length : Vector2(0, -1);
    // The spine's height in the world against its local half gives the scale: at scale 2 the 1 x 2
    // capsule has spine.y 2, and the radius is 0.5 * (1 / 0.5) = 1. A length above 0 also rules
    // out a division by a zero halfSpine.
    const float radius =
        length > 0 ? size.x / 2 * (spine.y / 2 / halfSpine) : size.x * std::abs(GetTransform().LossyScale().x) / 2;
    // Starts at the upper circle, shifted to the asked position, so that ground already reaching
    // into the lower part of the body is still met on the way down.
    hit = GroundFilter().CircleCast(top + (position - Position().XY()), direction, radius, length + checkDistance);
    if (!hit) {
        // No ground within reach counts as clear, with the whole check distance free.
        hit.distance = checkDistance;
        return true;
    }
    // Measures from the lower circle instead. With a spine of 1, a hit at 1.2 leaves 0.2 of free
    // space and returns true; a hit at 0.8 gives -0.2, the body is in the ground, and the result
    // is false. The return value thus tells whether the place is clear, not whether ground was
    // found.
    hit.distance -= length;
    return hit.distance > 0;
}

}  // namespace Korvel::Platformer::Character
