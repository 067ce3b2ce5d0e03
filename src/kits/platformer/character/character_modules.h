#pragma once

#include <vector>

#include "engine/scene/behaviour.h"
#include "kits/input/character_input.h"

namespace Korvel {
class RigidBody2D;
}

namespace Korvel::Platformer::Character {

class Character2D;

/// What the active state lets the move and jump modules do.
enum class WalkMode {
    Normal = 0,
    NoAnimation = 1,
    NoMoveOrAnimate = 2,
};

/// The body a character stands on, and the surface's normal there.
struct GroundContact {
    bool OnGround() const { return bool(ground); }

    Ref<RigidBody2D> ground;
    Vector2 normal;
};

/// Set by the active state during its update; read by the move and jump modules.
struct CharacterState {
    void Reset() { walkMode = WalkMode::Normal; }

    WalkMode walkMode = WalkMode::Normal;
};

/// A module of one of the character's lists, of which one at a time is the current one.
class BaseModule {
public:
    virtual ~BaseModule() = default;
    virtual void SetEnabled(Character2D& character, bool enabled) = 0;
};

class BaseMoveModule : public virtual BaseModule {
public:
    /// True when it handled the movement of this step.
    virtual bool UpdateModule(Character2D& character, GroundContact& groundContact, WalkMode walkMode) = 0;
};

class BaseJumpModule : public virtual BaseModule {
public:
    /// True while it handles a jump or the air phase.
    virtual bool UpdateModule(Character2D& character, int& airJumpCount, WalkMode walkMode) = 0;
};

/// Writes the character's input, as a player or an AI.
class IControlModule {
public:
    virtual ~IControlModule() = default;
    virtual bool ModuleEnabled() const = 0;
    virtual void SetModuleEnabled(bool enabled) = 0;
    virtual void UpdateModule(Character2D& character) = 0;
    virtual void Initialize(Character2D& character) = 0;
};

/// An action of the character, such as an attack, that takes over while it runs.
class IStateModule {
public:
    virtual ~IStateModule() = default;
    /// False once the state has ended.
    virtual bool UpdateModule(Character2D& character, CharacterInput::Button button, CharacterState& state) = 0;
    virtual bool TryEnable(Character2D& character, CharacterInput::Button button, int actionIndex) = 0;
    virtual void Interrupted(Character2D& character) = 0;
    virtual int ActionCount() const = 0;
    virtual void Attached(Character2D& character) = 0;
    virtual void Deattached() = 0;
};

/// A control module that is a component; its enabled flag is the component's.
class AControlModule : public Behaviour, public IControlModule {
public:
    bool ModuleEnabled() const override { return Enabled(); }
    void SetModuleEnabled(bool enabled) override { SetEnabled(enabled); }
};

/// Modules listed as components; an element of another kind reads as missing.
template <class T>
struct ModuleList {
    static void Describe(Fields<ModuleList>& fields) { fields.Add("_objects", &ModuleList::_objects); }

    int Count() const { return static_cast<int>(_objects.size()); }
    T* operator[](int index) const {
        const Ref<Component>& object = _objects.at(index);
        return object ? dynamic_cast<T*>(object.Get()) : nullptr;
    }

    std::vector<Ref<Component>> _objects;
};

}  // namespace Korvel::Platformer::Character
