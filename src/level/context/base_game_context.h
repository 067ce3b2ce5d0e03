#pragma once

#include "engine/assets/asset_reference.h"
#include "engine/scene/behaviour.h"
#include "level/context/context_roles.h"
#include "level/player/level_player.h"
#include "level/progress/game_progress_data.h"
#include "level/support/extras_owner.h"

namespace Korvel {
class Camera;
}

namespace Korvel::Core {

class ALevelSet;
class InitialLoadingPanel;

/// The root object of a game, alive for the whole run. Derive from `BaseGameContextOf`.
///
/// On creation it reads the progress. At its first tick it applies the saved volumes and loads the menu manager and the
/// start-up objects; when those are in, the menu manager starts the game. A pending save is written whenever the game
/// is paused, loses the focus or quits.
class BaseGameContext : public Behaviour, public ExtrasOwner {
public:
    using IGameContextExtension = Core::IGameContextExtension;

    static void Describe(Fields<BaseGameContext>& fields);

    /// The player's context if it is a `T`.
    template <class T>
    static Ref<T> Get(const LevelPlayer& player) {
        return player.GetGameContext().As<T>();
    }

    virtual Ref<ALevelSet> GetLevelData() const;

    /// The holder of the progress, there from the context's creation on.
    virtual Serialization::GameProgressData& GetBaseGameProgress() const { return *Ref(_gameProgress.get()); }
    Serialization::BaseGameProgress& BaseGameProgressValue() const { return *GetBaseGameProgress().ValueUnsafe(); }
    /// For tools: a holder of their own, freshly read.
    virtual std::shared_ptr<Serialization::GameProgressData> editor_LoadGameProgress(RoutineManager& manager);
    virtual std::shared_ptr<Storage::SaveManager> CreateNewSaveManager();

    /// Calls back now if the game has started, else right after the menu manager has started it.
    void NotifyOnGameStart(const Callback<void()>& contextInitialized);

    /// Ticked every frame with the scaled time, so it stands still while the game is paused.
    RoutineManager& GetRoutineManager() { return _routineManager; }
    /// Absent until the game starts.
    const Ref<IMenuManager>& GetMenuManager() const { return _menuManager; }
    void SetMenuManager(Ref<IMenuManager> menuManager) { _menuManager = std::move(menuManager); }
    /// True until the menu manager reports that the scene has no preset test level.
    bool TestMode() const { return _testMode; }
    void SetTestMode(bool testMode) { _testMode = testMode; }

    std::string saveFile = "Progress/data";
    float saveCooldown = 0;  ///< Scaled seconds from a save request to its write.
    Ref<Camera> mainCamera;
    AssetReference menuManagerRes;                   ///< A template with an `IMenuManager` on its root.
    std::vector<AssetReference> instantiateOnAwake;  ///< Templates, perhaps with an `IGameContextExtension`.
    Ref<ALevelSet> levelData;
    Ref<IAudioControl> audioControl;
    Ref<InitialLoadingPanel> initialLoadingPanel;

protected:
    void OnCreate() override;
    void OnFrame() override;
    void OnApplicationFocus(bool hasFocus) override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

    // The steps of start-up, in order. An override calls the one it replaces.
    virtual void EnsureGameProgress();
    virtual void OnGameDataReady(bool dataNewlyCreated);
    /// The menu manager's instantiation is the group's operation 0.
    virtual void StartLoading(AsyncOperationGroup& group);
    virtual void StartGame(AsyncOperationGroup& group);

    /// A holder that has read the save, and calls `OnGameDataReady` at the next tick.
    virtual std::shared_ptr<Serialization::GameProgressData> CreateNewGameProgressData() = 0;
    void SetBaseGameProgress(std::shared_ptr<Serialization::GameProgressData> holder);
    void WhenDataExists(const Callback<void()>& listener);

private:
    void InitExtension(const AsyncOperation& instantiation);

    RoutineManager _routineManager;
    std::shared_ptr<Serialization::GameProgressData> _gameProgress;
    std::shared_ptr<AsyncOperationGroup> _loadingGroup;
    Ref<IMenuManager> _menuManager;
    Event<> _gameProgressListeners;
    Event<> _gameStartHandlers;
    bool _testMode = true;
};

/// The context of a game whose progress is of class `T`.
template <class T>
class BaseGameContextOf : public BaseGameContext {
public:
    using ProgressHolder = Serialization::GameProgressDataOf<T>;

    ProgressHolder& GetGameProgress() const { return dynamic_cast<ProgressHolder&>(GetBaseGameProgress()); }
    void SetGameProgress(std::shared_ptr<ProgressHolder> holder) { SetBaseGameProgress(std::move(holder)); }

    /// Calls back now if the save has been read, as it has from this context's creation on; else once it is ready.
    void NotifyOnDataReady(const Callback<void(ProgressHolder&)>& handleResult) {
        WhenDataExists(Bind(this, [this, handleResult] { handleResult(GetGameProgress()); }));
    }

protected:
    std::shared_ptr<Serialization::GameProgressData> CreateNewGameProgressData() override {
        return ProgressHolder::template Open<ReportingHolder>(*this);
    }

private:
    class ReportingHolder final : public ProgressHolder {
    public:
        explicit ReportingHolder(BaseGameContextOf& context)
            : ProgressHolder(context.GetRoutineManager(), context.CreateNewSaveManager()), _context(context) {}

    private:
        void BecomeReady(bool dataNewlyCreated) override {
            if (_context) _context->OnGameDataReady(dataNewlyCreated);
        }

        Ref<BaseGameContextOf> _context;
    };
};

}  // namespace Korvel::Core
