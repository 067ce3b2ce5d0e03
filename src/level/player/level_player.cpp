/*
 * Loads a level, starts its components and ends them again. LoadLevel queues the references and
 * decodes the components into _rootComponents; StartGame then builds the physics and decoration
 * roots and runs a StartPass, which starts parents before their children. The pass appends each
 * component to _components, and the index there serves as the key for owner lookup and game state.
 * Loading must come before InitComponents, which refuses a missing map. _levelStarted tells
 * EnsureComponentsEnded whether there is anything to end.
 */
#include "level/player/level_player.h"

#include "engine/core/log.h"
#include "engine/physics2d/rigid_body_2d.h"
#include "engine/scene/scene.h"
#include "foundation/pools/basic_pool.h"
#include "foundation/scheduling/async_operation_group.h"
#include "foundation/utilities/engine_extensions.h"
#include "level/context/base_game_context.h"
#include "level/model/component_roles.h"
#include "level/model/level.h"
#include "level/support/depth_guard.h"

namespace Korvel::Core {
namespace {

/// What the level players of a world share.
struct SharedByPlayers {
    // Counted for the whole world, so that two players don't take the same number; the first one
    // handed out is 1.
    std::uint32_t nextSession = 1;
    // A nested piece may start while an outer pass is still running, so each pass takes its own
    // list from the pool.
    BasicPool<std::vector<bool>> startedFlags;
};

// Callers keep the guard in a local until they return, so a piece entered from inside that call
// counts as one level deeper. Loading and starting share the same counter.
DepthGuard<InvalidOperation> EnterPiece(int& depth) {
    return {depth, LevelPlayer::MaxPieceDepth, "Pieces are nested too deeply: one of them contains itself."};
}

void ForEachResource(BaseComponent& component, FunctionRef<void(AssetReference&)> visit) {
    if (auto* owner = dynamic_cast<IResourceOwner*>(&component)) {
        // Loading and releasing both go through here, so an owner should report the same resources
        // each time for the two to balance.
        for (int i = 0; i < owner->ResourceCount(); ++i) visit(owner->GetResource(i));
    }
}

}  // namespace

/// Starts each component of one piece once, its parents before it. It lives within one call.
class LevelPlayer::StartPass {
public:
    StartPass(LevelPlayer& player, const Piece& piece, std::shared_ptr<ComponentMap> components, Vector3 offset,
              Quaternion rotation)
        : _player(player),
          _piece(piece),
          _components(std::move(components)),
          _matrix(Matrix4x4::TRS(offset, rotation, Vector3::One())),
          _rotation(rotation) {}

    void Run() {
        BasicPool<std::vector<bool>>& pool = World::Get<SharedByPlayers>().startedFlags;
        _started = pool.Get();
        // The flags are indexed by component id, so their number follows the map's capacity and
        // not its count: ids 0, 1 and 4 need five flags.
        _started.assign(_piece.Components().Capacity(), false);
        for (const int id : _piece.Components().Keys()) StartElement(id);
        pool.Release(std::move(_started));
    }

private:
    void StartElement(int id) {
        if (_started.at(id)) return;
        // Marked before the parent is looked at, so that parents forming a loop can't recurse
        // forever. If A and B name each other, starting A leads to B, which finds A marked and
        // starts first with the transform that A offers by then.
        _started[id] = true;

        BaseComponent& component = *_components->At(id);
        Ref<Transform> parent = StartParentOf(component);
        // Without a parent transform the component hangs under the player and takes the piece's
        // offset and rotation. A child keeps its position as written.
        if (!parent) {
            parent = _player.GetTransform();
            PlaceAsRoot(component);
        }
        // Read only after the parent has started, because that start appends to the list too. If
        // component 0 has parent 3 in a fresh list, 3 gets index 0 and 0 gets index 1.
        const int startIndex = static_cast<int>(_player._components.size());
        // Appended before Start, so that FindOwner already knows the component while it starts,
        // and EnsureComponentsEnded still reaches it if Start throws.
        _player._components.emplace_back(component);
        Start(component,
              {.components = _components, .parentTr = parent, .player = _player, .id = startIndex, .componentId = id});
    }

    /// The transform that its parent offers once started; absent when it has no such parent.
    Ref<Transform> StartParentOf(const BaseComponent& component) {
        const auto* child = dynamic_cast<const IChild*>(&component);
        // Null when the component is no child or names an id that isn't in this piece.
        const Ref<BaseComponent>* named = child ? _components->Find(child->Parent()) : nullptr;
        const Ref<IParent> parent = named ? named->As<IParent>() : nullptr;
        if (!parent) return {};
        StartElement(child->Parent());
        return parent->GetTransform();
    }

    void PlaceAsRoot(BaseComponent& component) const {
        // This overwrites the component's own position, so running a second pass over the same map
        // would move it again. With no rotation, an offset of (10, 0, 0) takes (1, 2, 0) to (11,
        // 2, 0).
        component.position = _matrix.MultiplyPoint3x4(component.position);
        if (auto* turning = dynamic_cast<IRotationOwner*>(&component)) {
            // The piece's rotation stands on the left, so it is applied after the component's own.
            turning->SetRotation(_rotation * turning->Rotation());
        }
    }

    /// A failure is logged with the component's class, id and position, then as itself under the component's file
    /// and place, as a load error names them, and goes on up.
    void Start(BaseComponent& component, const InitArgs& args) const {
        try {
            component.Start(args);
        } catch (const std::exception& error) {
            // For a root this is the position after PlaceAsRoot, which may differ from the one in
            // the text.
            const Vector3 at = component.position;
            Log::Error("Exception on component start ({} id: {} pos:({}, {}, {}))", TypeName(typeid(component)),
                       args.componentId, at.x, at.y, at.z);
            Log::Error("{}: {}", _piece.DescribeComponent(args.componentId), error.what());
            throw;
        }
    }

    LevelPlayer& _player;
    const Piece& _piece;
    std::shared_ptr<ComponentMap> _components;
    Matrix4x4 _matrix;
    Quaternion _rotation;
    std::vector<bool> _started;  ///< By component id.
};

void LevelPlayer::Describe(Fields<LevelPlayer>& fields) {
    fields.Add("level", &LevelPlayer::level);
}

void LevelPlayer::OnCreate() {
    EngineExtensions::DestroyAllChildren(GetTransform());
    if (!level) return;
    // A context that is set already is kept. When one is found, loading waits for its game start;
    // otherwise it begins at once.
    if (!_gameContext) _gameContext = Scene::FindComponent<BaseGameContext>();
    if (_gameContext) {
        _gameContext->NotifyOnGameStart(Bind(this, &LevelPlayer::LoadPresetLevel));
    } else {
        LoadPresetLevel();
    }
}

void LevelPlayer::OnFrame() {
    _actionManager.Update(Time::Delta());
    // LoadLevel hands this same manager to the loading module, so it must be updated before the
    // game has started too.
    _routineManager.Update(Time::Delta());
}

void LevelPlayer::OnPhysicsStep() {
    _fixedActionManager.Update(Time::FixedDelta());
    _fixedRoutineManager.Update(Time::FixedDelta());
}

void LevelPlayer::OnDestroy() {
    EnsureComponentsEnded();
}

void LevelPlayer::LoadPresetLevel() {
    // The argument is a copy of the reference, so LoadLevel can move it back into the same field.
    LoadLevel(level);
}

bool LevelPlayer::LoadLevel(Ref<Level> levelToPlay, const ExtraMap& args, bool startGame, LoadCallback onLoad) {
    level = std::move(levelToPlay);
    _session = World::Get<SharedByPlayers>().nextSession++;
    ReplaceExtras(args);

    // Reads `level` without a null check, so LoadLevel needs a real level.
    const auto addLoads = [this](const std::shared_ptr<AsyncOperationGroup>& group) {
        level->LoadReferences(*group);
        _rootComponents = LoadComponents(group, level);
    };
    const auto finish = [this, startGame, onLoad = std::move(onLoad)](bool succeeded) {
        // The callback comes before StartGame, so it sees a loaded player whose components haven't
        // started; on failure it gets null. Without `startGame`, the caller has to call StartGame
        // later.
        onLoad(succeeded ? this : nullptr);
        if (succeeded && startGame) StartGame();
    };
    const bool accepted = _loadingModule.StartLoading(_routineManager, addLoads, Bind(this, finish));
    if (!accepted) level = nullptr;
    return accepted;
}

std::shared_ptr<ComponentMap> LevelPlayer::LoadComponents(const std::shared_ptr<AsyncOperationGroup>& operationGroup,
                                                          const Ref<Piece>& root) {
    if (!root) return nullptr;
    const auto nested = EnterPiece(_pieceDepth);
    auto components = std::make_shared<ComponentMap>();
    for (const auto& [id, placed] : root->Components().Pairs()) {
        // The reference is to the component and not to its slot in the list, so it stays good if
        // the list grows while Load runs.
        BaseComponent& component = *_loadedComponents.emplace_back(placed.GetObject());
        components->Add(id, component);
        // The map is still being filled here: during Join and Load it holds this component and
        // those before it, not the later ones.
        component.Join(this, components);
        component.Load({.levelPlayer = this, .operationGroup = operationGroup});
        // Resources are asked for after Load, so a component can still settle them there.
        ForEachResource(component, [&](AssetReference& resource) { operationGroup->Add(resource.LoadAsync()); });
    }
    return components;
}

void LevelPlayer::StartGame() {
    // Set before anything starts, so that a failure halfway still lets EnsureComponentsEnded end
    // the components already in the list.
    _levelStarted = true;
    _levelStateManager.emplace();
    CreatePhysicsRoot();
    // The field is emptied first, so the call to DecorationRoot below builds a new root instead of
    // returning the old one.
    if (_decorationRoot) Destroy(std::exchange(_decorationRoot, {})->GetSceneObject());
    DecorationRoot();
    StartRootComponents();
    OnGameStart(*this);
}

void LevelPlayer::CreatePhysicsRoot() {
    // A second StartGame stops here while the root is still set.
    if (_physicsRoot) throw InvalidOperation("Physics root cannot be created multiple times.");
    SceneObject& root = SceneObject::Create("physics", GetTransform());
    // One static body, so that the 2D colliders that components build under the root stand together as the ground.
    root.AddComponent<RigidBody2D>([](RigidBody2D& body) { body.SetBodyType(BodyType2D::Static); });
    _physicsRoot = root.GetTransform();
}

Transform& LevelPlayer::DecorationRoot() {
    if (!_decorationRoot) _decorationRoot = SceneObject::Create("decoration", GetTransform()).GetTransform();
    return *_decorationRoot;
}

void LevelPlayer::StartRootComponents() {
    if (!level) return;
    // Start indexes are positions in this list, so a new start counts from 0 again.
    _components.clear();
    // The components take over the player's offset, so that its own space is the world's.
    const Vector3 offset = GetTransform().Position();
    // A player at (5, 0, 0) moves to the origin, and a root component at (1, 0, 0) ends up at (6,
    // 0, 0).
    GetTransform().SetPosition({});
    InitComponents(level, offset, Quaternion::Identity(), _rootComponents);
}

void LevelPlayer::InitComponents(const Ref<Piece>& root, Vector3 offset, Quaternion rotation,
                                 const std::shared_ptr<ComponentMap>& components) {
    if (!components) throw InvalidOperation("The piece's components have not been loaded.");
    const auto nested = EnterPiece(_pieceDepth);
    StartPass(*this, *root, components, offset, rotation).Run();
}

void LevelPlayer::DestroyLevel() {
    // Components end while the scene object still stands. When OnDestroy follows, it finds the
    // flag cleared and does nothing.
    EnsureComponentsEnded();
    Destroy(GetSceneObject());
}

void LevelPlayer::EnsureComponentsEnded() {
    if (!std::exchange(_levelStarted, false)) return;
    for (std::size_t i = 0; i < _components.size(); ++i) {
        BaseComponent& component = *_components[i];
        // End and the release are guarded separately, so that a failure in one component's End
        // skips neither its release nor the components after it.
        Guard([&] { component.End(); });
        Guard([&] { ForEachResource(component, [](AssetReference& resource) { resource.Release(); }); });
    }
}

void LevelPlayer::ResetData() {
    EngineExtensions::DestroyAllChildren(GetTransform());
}

OrderedMap<int, Ref<Serialization::ISaveable>> LevelPlayer::GameState() const {
    OrderedMap<int, Ref<Serialization::ISaveable>> state;
    for (int i = 0; i < std::ssize(_components); ++i) {
        // The keys are start indexes, not component ids, since ids repeat between pieces. The map
        // refers to the live components and holds no snapshots.
        if (const auto saveable = _components[i].As<Serialization::ISaveable>()) state.Add(i, saveable);
    }
    return state;
}

Ref<BaseComponent> LevelPlayer::FindOwner(const SceneObject& object) const {
    const int owner = LevelStateManager::GetKey(object).owner;
    // An owner outside the list, such as -1, gives null.
    return owner >= 0 && owner < std::ssize(_components) ? _components[owner] : nullptr;
}

}  // namespace Korvel::Core
