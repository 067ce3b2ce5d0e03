#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/behaviour.h"
#include "foundation/scheduling/action_manager.h"
#include "foundation/scheduling/routine_manager.h"
#include "level/model/base_component.h"
#include "level/model/saveable.h"
#include "level/player/level_state_manager.h"
#include "level/player/loading_module.h"
#include "level/support/extras_owner.h"

namespace Korvel::Core {

class BaseGameContext;
class Level;
class Piece;

/// Runs one level, once: loads its components, starts them parents first, ticks their schedulers and ends them. It owns
/// everything that lives for the level.
class LevelPlayer : public Behaviour, public ExtrasOwner {
public:
    using LoadArgs = Core::LoadArgs;
    /// Gets the player, or an absent reference when the load failed.
    using LoadCallback = Callback<void(const Ref<LevelPlayer>&)>;

    /// Pieces nested deeper than this are taken for one that contains itself, and fail.
    static constexpr int MaxPieceDepth = 32;

    static void Describe(Fields<LevelPlayer>& fields);

    /// Takes a new session number, replaces the extras by `args` and starts loading. One frame tick after every
    /// resource is in, `onLoad` runs and then, with `startGame`, `StartGame`. False, clearing `level`, when this player
    /// has been given a level before.
    bool LoadLevel(Ref<Level> levelToPlay, const ExtraMap& args = {}, bool startGame = true, LoadCallback onLoad = {});
    /// An override must call this one.
    virtual void StartGame();
    /// Ends the components now, and destroys the player's object at the end of the frame. An override must call this.
    virtual void DestroyLevel();
    /// Destroys every child of the player's object.
    void ResetData();

    /// Decodes and loads the components of any piece, adding their resources to the group. Null for an absent piece.
    std::shared_ptr<ComponentMap> LoadComponents(const std::shared_ptr<AsyncOperationGroup>& operationGroup,
                                                 const Ref<Piece>& root);
    /// Starts what `LoadComponents` gave, placing those without a parent by `offset` and `rotation`. A component may
    /// call this from its own start.
    void InitComponents(const Ref<Piece>& root, Vector3 offset, Quaternion rotation,
                        const std::shared_ptr<ComponentMap>& components);

    bool IsLevelStarted() const { return _levelStarted; }
    /// Differs from one `LoadLevel` to the next, across all players; 0 before the first.
    std::uint32_t Session() const { return _session; }

    /// The components of the level's own piece; null before `LoadLevel`.
    const std::shared_ptr<ComponentMap>& RootComponents() const { return _rootComponents; }
    /// Every started component in start order, those of nested pieces included.
    const std::vector<Ref<BaseComponent>>& AllComponents() const { return _components; }
    template <class T>
    std::vector<Ref<T>> AllComponentsOfType() const {
        std::vector<Ref<T>> found;
        for (const Ref<BaseComponent>& component : _components) {
            if (Ref<T> match = component.As<T>()) found.push_back(std::move(match));
        }
        return found;
    }
    /// The component that registered `object` with the state manager, if it is a `T`.
    template <class T>
    Ref<T> GetOwner(const SceneObject& object) const {
        return FindOwner(object).As<T>();
    }
    /// The started components that can be saved, by start index.
    OrderedMap<int, Ref<Serialization::ISaveable>> GameState() const;
    /// Exists once the level has started.
    LevelStateManager& StateManager() { return _levelStateManager.value(); }

    /// Made when first needed, and anew when the level starts.
    Transform& DecorationRoot();
    /// Carries a static 2D body; absent until the level starts.
    const Ref<Transform>& PhysicsRoot() const { return _physicsRoot; }

    /// Ticked every frame with the scaled time, actions first.
    ActionManager& GetActionManager() { return _actionManager; }
    RoutineManager& GetRoutineManager() { return _routineManager; }
    /// Ticked every physics step, actions first.
    ActionManager& FixedActionManager() { return _fixedActionManager; }
    RoutineManager& FixedRoutineManager() { return _fixedRoutineManager; }

    const Ref<BaseGameContext>& GetGameContext() const { return _gameContext; }
    void SetGameContext(Ref<BaseGameContext> context) { _gameContext = std::move(context); }

    /// If set before the player is created, it loads by itself: once the game has started, or at once with no context.
    Ref<Level> level;
    /// Raised when every component has started.
    Event<LevelPlayer&> OnGameStart;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnPhysicsStep() override;
    void OnDestroy() override;

private:
    class StartPass;

    void LoadPresetLevel();
    void CreatePhysicsRoot();
    void StartRootComponents();
    void EnsureComponentsEnded();
    Ref<BaseComponent> FindOwner(const SceneObject& object) const;

    ActionManager _actionManager;
    ActionManager _fixedActionManager;
    RoutineManager _routineManager;
    RoutineManager _fixedRoutineManager;
    LoadingModule _loadingModule;

    std::vector<std::shared_ptr<BaseComponent>> _loadedComponents;  ///< Owned until the level's objects are gone.
    std::vector<Ref<BaseComponent>> _components;
    std::shared_ptr<ComponentMap> _rootComponents;
    std::optional<LevelStateManager> _levelStateManager;
    Ref<BaseGameContext> _gameContext;
    Ref<Transform> _decorationRoot;
    Ref<Transform> _physicsRoot;
    std::uint32_t _session = 0;
    int _pieceDepth = 0;
    bool _levelStarted = false;
};

}  // namespace Korvel::Core
