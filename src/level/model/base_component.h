#pragma once

#include <memory>

#include "engine/core/fields/fields.h"
#include "level/model/logic_connections.h"

namespace Korvel {
class AsyncOperationGroup;
class Transform;
}  // namespace Korvel

namespace Korvel::Core {

class LevelPlayer;

struct LoadArgs {
    Ref<LevelPlayer> levelPlayer;
    /// The level starts once every operation of this group has succeeded.
    std::shared_ptr<AsyncOperationGroup> operationGroup;
};

/// What a component, or an object that it spawned, starts with.
struct InitArgs {
    /// Absent when the component is no `T`; an unknown id is an error.
    template <class T>
    Ref<T> GetComponent(int otherId) const {
        return components->At(otherId).template As<T>();
    }
    /// The component that these arguments were made for: to an object's extension, its spawner.
    template <class T>
    Ref<T> GetOwnComponent() const {
        return GetComponent<T>(componentId);
    }

    std::shared_ptr<ComponentMap> components;  ///< Of the piece that the component belongs to.
    Ref<Transform> parentTr;                   ///< Where its scene objects go: its parent's, or the player's.
    Ref<LevelPlayer> player;
    int id = 0;           ///< Its start index: its place in `LevelPlayer::AllComponents`.
    int componentId = 0;  ///< Its key in `components`.
};

/// The data and behaviour of one component placed in a level.
///
/// It is decoded from its blob and loaded; then, if the level starts, started once (after its parent) and ended once.
/// Signals may reach it before its own start, from components that start earlier.
class BaseComponent : public Object, public ILogicComponent {
public:
    using InitArgs = Core::InitArgs;
    using LoadArgs = Core::LoadArgs;

    static void Describe(Fields<BaseComponent>& fields);

    /// The root of the object template that it spawns, if any.
    virtual Ref<Transform> PrefabReference() const { return {}; }

    /// No outputs, unless it derives from `Wired`.
    LogicConnections* Connections() override { return nullptr; }
    void SetConnections(const LogicConnections& /*connections*/) override {}

    /// Runs before any resource of the level has loaded.
    virtual void Load(const LoadArgs& /*args*/) {}
    virtual void Start(const InitArgs& args) = 0;
    virtual void End() {}
    /// Ignores the signal and answers with this component.
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    /// Makes it a member of a piece in a level. The level player does this before `Load`.
    void Join(Ref<LevelPlayer> player, std::shared_ptr<ComponentMap> piece);
    const Ref<LevelPlayer>& GetLevelPlayer() const { return _levelPlayer; }
    /// The components of its piece, itself included.
    const ComponentMap& Siblings() const;

    /// Sends `value` to everything wired to `output`, and returns the last answer; none when nothing is wired.
    Value Fire(int output, const Value& value = {});

    /// Local to its parent. Without one, starting replaces it by the world position.
    Vector3 position;

private:
    Ref<LevelPlayer> _levelPlayer;
    std::shared_ptr<ComponentMap> _siblings;
};

/// Gives a kind of component outputs, for `Fire`. Its field table stores them as "_connections"; a subclass that
/// stores them under another name lists `Base<BaseData>()` and `_connections` itself.
template <std::derived_from<BaseComponent> BaseData>
class Wired : public BaseData {
public:
    static void Describe(Fields<Wired>& fields) {
        fields.template Base<BaseData>().Add("_connections", &Wired::_connections);
    }

    LogicConnections* Connections() override { return &_connections; }
    void SetConnections(const LogicConnections& connections) override { _connections = connections; }

protected:
    LogicConnections _connections;
};

using WiredComponent = Wired<BaseComponent>;

}  // namespace Korvel::Core
