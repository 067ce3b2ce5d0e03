#pragma once

#include <string_view>

#include "engine/core/callback.h"
#include "foundation/pools/prefab_cache.h"
#include "frame/menus/ui_item.h"
#include "level/player/level_player.h"

namespace Korvel::UI {

class Canvas;
class Raycaster;

/// A pooled panel that hangs in front of the camera beside a scene object, and animates open and closed.
class WorldPopupCanvas : public Behaviour {
public:
    /// The level-player extra that holds the pool.
    static constexpr std::string_view c_manager_key = "wrldPppCnvs";

    /// The level's pool of pop-ups.
    class CanvasManager final : public Object {
    public:
        static CanvasManager& Get(Core::LevelPlayer& player);

        explicit CanvasManager(Core::LevelPlayer& player) : _player(player) {}

        Ref<WorldPopupCanvas> Spawn(const Ref<WorldPopupCanvas>& prefab);
        void Recycle(WorldPopupCanvas& instance);

    private:
        Ref<Core::LevelPlayer> _player;
        PrefabCache<WorldPopupCanvas> _cache{true, false};
    };

    /// A pop-up template to open beside a target, and the one it has open.
    template <std::derived_from<WorldPopupCanvas> T>
    struct Referance {
        static void Describe(Fields<Referance>& fields) {
            fields.Add("res", &Referance::res).Add("followOffset", &Referance::followOffset);
        }

        const Ref<T>& Instance() const { return _instance; }
        /// Opens one unless one is open already.
        void Open(Core::LevelPlayer& player, const Ref<Transform>& target) {
            if (!_instance) _instance = WorldPopupCanvas::Open(player, res, target, followOffset);
        }
        void Close(Core::LevelPlayer& player) {
            if (const Ref<T> open = std::exchange(_instance, nullptr)) WorldPopupCanvas::Close(player, *open);
        }

        Ref<T> res;
        Vector3 followOffset;

    private:
        Ref<T> _instance;
    };

    static void Describe(Fields<WorldPopupCanvas>& fields);

    /// Takes a copy of `prefab` from the level's pool and opens it beside `target`.
    template <std::derived_from<WorldPopupCanvas> T>
    static Ref<T> Open(Core::LevelPlayer& player, const Ref<T>& prefab, const Ref<Transform>& target, Vector3 offset) {
        const Ref<WorldPopupCanvas> instance = CanvasManager::Get(player).Spawn(prefab);
        const Ref<T> typed = instance.Cast<T>();
        instance->Open(target, offset);
        return typed;
    }
    /// Closes it, and returns it to the pool once it has closed.
    static void Close(Core::LevelPlayer& player, WorldPopupCanvas& canvas);

    void Open(const Ref<Transform>& followTarget, Vector3 offset);
    /// Animates it closed; `onCloseEnd` gets it when that is over, measured in game time.
    void Close(Callback<void(WorldPopupCanvas&)> onCloseEnd);

    Vector3 Offset() const { return _offset; }
    void SetOffset(Vector3 offset) { _offset = offset; }

    Ref<UIItem> mainItem;
    Ref<Canvas> canvas;
    float cameraOffset = 1;  ///< Distance in front of the camera.
    int openState = 0;
    int closeState = 1;

protected:
    void OnCreate() override;
    void OnLateFrame() override;

private:
    Ref<Transform> _followTarget;
    Vector3 _offset;  ///< In the target's space.
    Ref<Raycaster> _raycaster;
    float _closeEndTime = 0;
    Callback<void(WorldPopupCanvas&)> _onCloseEnd;
    Ref<WorldPopupCanvas> _prefab;
};

/// Gives its canvas the main camera when it is made.
class CanvasCameraSetter final : public Component {
public:
    static void Describe(Fields<CanvasCameraSetter>& fields);

    Ref<Canvas> canvas;

protected:
    void OnCreate() override;
};

/// Keeps its object facing the way the camera of its canvas looks.
class CanvasLookAtCamera final : public Behaviour {
protected:
    void OnStart() override;
    void OnFrame() override;

private:
    Ref<Canvas> _canvas;
};

}  // namespace Korvel::UI
