#pragma once

#include <memory>
#include <string_view>
#include <vector>

#include "foundation/utilities/health.h"
#include "frame/menus/ui_item.h"
#include "frame/pages/ui_collection.h"
#include "level/model/component_extension.h"

namespace Korvel {
class Renderer;
}

namespace Korvel::Core {
class LevelPlayer;
}

namespace Korvel::UI {

class Canvas;

class HealthBarCanvasManager;

/// Sits on a unit's renderer and tells the health-bar channel whether the bar is to be drawn, and with what.
class HealthBarNotifier final : public Component {
public:
    void SetEnabled(Renderer& renderer, const Health& health, const std::shared_ptr<HealthBarCanvasManager>& manager);
    /// Hides the bar; the channel drops it at its next update.
    void SetDisabled();

    Vector3 WorldPoint() const;
    bool Visible() const { return _visible; }

    Vector3 offset;  ///< In the renderer's space.
    Health health;

private:
    void OnVisibilityChanged(bool visible);
    void Join();

    std::weak_ptr<HealthBarCanvasManager> _canvas;
    Ref<Transform> _tr;
    Ref<Renderer> _watched;
    bool _visible = false;
};

/// The bars of one channel, however many canvases draw it. Kept per level.
class HealthBarCanvasManager final : public Object {
public:
    /// Channel `index` of the level, made with those before it on first use.
    static std::shared_ptr<HealthBarCanvasManager> Get(Core::LevelPlayer& player, int index);

    /// Lists a notifier once, however often it comes back into view before the next drawing.
    void Add(HealthBarNotifier& notifier);

    struct BarRef {
        Ref<HealthBarNotifier> notifier;
    };
    std::vector<BarRef> healths;
};

/// The health bar of a unit: the unit enables it when it becomes active, updates it on damage and disables it when it
/// dies or leaves. Calls before the first `SetEnabled` do nothing.
struct HealthBarModule {
    using Notifier = HealthBarNotifier;

    static void Describe(Fields<HealthBarModule>& fields);

    void SetEnabled(Core::LevelPlayer& player, const Health& health);
    void UpdateHealth(const Health& health);
    void SetDisabled();

    int index = 0;               ///< The channel that draws it.
    Ref<Renderer> mainRenderer;  ///< Its visibility decides whether the bar shows; its transform carries it.
    Vector3 offset;              ///< The bar's anchor in the renderer's space.

private:
    Ref<Notifier> _notifier;
};

/// Draws the bars of its channel over the units, late in every frame; a unit at full health shows none.
class HealthBarCanvas final : public Behaviour, public Core::Components::IComponentExtension {
public:
    using Manager = HealthBarCanvasManager;
    using BarRef = Manager::BarRef;

    /// The level-player extra that holds the channels.
    static constexpr std::string_view c_key = "hcsHBCnv";

    static void Describe(Fields<HealthBarCanvas>& fields);
    static std::shared_ptr<Manager> GetManager(Core::LevelPlayer& player, int index) {
        return Manager::Get(player, index);
    }

    void Start(const InitArgs& args) override;

    int index = 0;
    UICollection<UIItem> healthBars;  ///< Each item's first image is the fill.

protected:
    void OnLateFrame() override;

private:
    std::vector<BarRef> _tempModules;
    std::shared_ptr<Manager> _manager;
    Ref<Canvas> _canvas;
    Ref<RectTransform> _tr;
};

}  // namespace Korvel::UI
