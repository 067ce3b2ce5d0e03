/*
 * Shows bars over damaged units that are in view. A unit's `HealthBarModule` puts a notifier on
 * its renderer's object, and the notifier adds itself to a channel, a list shared through the
 * level player, when the renderer becomes visible. The canvas with the same index reads that
 * channel late in each frame, drops the notifiers that are hidden or gone, and places one bar for
 * each of the rest that isn't at full health. Notifiers don't take themselves off the list: they
 * just stop being visible, and the canvas does the removal.
 */
#include "frame/overlays/health_bars.h"

#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "frame/widgets/ui_extensions.h"
#include "level/player/level_player.h"

namespace Korvel::UI {
namespace {

/// The level's health-bar channels, by index.
struct Channels final : Object {
    // A manager's position is its channel's index, so entries are added at the end and stay where
    // they are.
    std::vector<std::shared_ptr<HealthBarCanvasManager>> managers;
};

}  // namespace

void HealthBarNotifier::SetEnabled(Renderer& renderer, const Health& unitHealth,
                                   const std::shared_ptr<HealthBarCanvasManager>& manager) {
    _tr = renderer.GetTransform();
    // Subscribes once for each new renderer; enabling the unit again with the same one must not
    // add a second handler.
    if (_watched != Ref<Renderer>(renderer)) {
        _watched = renderer;
        renderer.VisibilityChanged() += Bind(this, &HealthBarNotifier::OnVisibilityChanged);
    }
    // Read directly, as a renderer that is already in view may have no change to report.
    _visible = renderer.IsVisible();
    health = unitHealth;
    // Still joined to a living channel: the new health is enough. The notifier holds its channel
    // weakly, so after the channel is gone it can join another.
    if (!_canvas.expired()) return;
    _canvas = manager;
    if (_visible) Join();
}

void HealthBarNotifier::SetDisabled() {
    _visible = false;
    // Without a channel, later visibility changes are ignored, so a disabled unit that comes into
    // view gets no bar.
    _canvas.reset();
}

Vector3 HealthBarNotifier::WorldPoint() const {
    // The offset is in the renderer's local space, so it turns and scales with the unit.
    return _tr ? _tr->TransformPoint(offset) : GetTransform().Position();
}

void HealthBarNotifier::OnVisibilityChanged(bool visible) {
    if (_canvas.expired()) return;
    _visible = visible;
    if (visible) Join();
}

void HealthBarNotifier::Join() {
    if (const auto manager = _canvas.lock()) manager->Add(*this);
}

// Finds the channel in the player's extras, creating what is missing, so units and canvas may ask
// in either order. Asking for index 2 first makes channels 0, 1 and 2.
std::shared_ptr<HealthBarCanvasManager> HealthBarCanvasManager::Get(Core::LevelPlayer& player, int index) {
    if (index < 0) throw std::out_of_range("Health-bar channels are numbered from 0");
    std::shared_ptr<Channels> channels;
    if (!player.TryGetExtra(std::string(HealthBarCanvas::c_key), channels) || !channels) {
        channels = std::make_shared<Channels>();
        player.SetExtra(std::string(HealthBarCanvas::c_key), channels);
    }
    auto& managers = channels->managers;
    while (std::ssize(managers) <= index) managers.push_back(std::make_shared<HealthBarCanvasManager>());
    return managers[static_cast<std::size_t>(index)];
}

void HealthBarCanvasManager::Add(HealthBarNotifier& notifier) {
    const Ref<HealthBarNotifier> added(notifier);
    // A notifier that leaves the view and returns before the canvas has swept the list is still in
    // it; a second entry would give the unit two bars.
    if (std::ranges::none_of(healths, [&](const BarRef& bar) { return bar.notifier == added; }))
        healths.push_back({added});
}

void HealthBarModule::Describe(Fields<HealthBarModule>& fields) {
    fields.Add("index", &HealthBarModule::index)
        .Add("mainRenderer", &HealthBarModule::mainRenderer)
        .Add("offset", &HealthBarModule::offset);
}

void HealthBarModule::SetEnabled(Core::LevelPlayer& player, const Health& health) {
    if (!mainRenderer) return;
    // Added once and kept through `SetDisabled`, so a unit that is enabled again reuses it.
    if (!_notifier) _notifier = mainRenderer->GetSceneObject().AddComponent<Notifier>();
    _notifier->SetEnabled(*mainRenderer, health, HealthBarCanvasManager::Get(player, index));
    _notifier->offset = offset;
}

void HealthBarModule::UpdateHealth(const Health& health) {
    if (_notifier) _notifier->health = health;
}

void HealthBarModule::SetDisabled() {
    if (_notifier) _notifier->SetDisabled();
}

void HealthBarCanvas::Describe(Fields<HealthBarCanvas>& fields) {
    fields.Add("index", &HealthBarCanvas::index).Add("healthBars", &HealthBarCanvas::healthBars);
}

void HealthBarCanvas::Start(const InitArgs& args) {
    _manager = Manager::Get(*args.player, index);
    _canvas = GetComponent<Canvas>();
    _tr = GetComponent<RectTransform>();
    if (_canvas) _canvas->worldCamera = Camera::Main();
    _tempModules.clear();
}

void HealthBarCanvas::OnLateFrame() {
    if (!_manager || !_canvas || !_tr) return;
    auto& listed = _manager->healths;
    _tempModules.clear();
    for (std::size_t i = 0; i < listed.size();) {
        const Ref<HealthBarNotifier>& notifier = listed[i].notifier;
        if (!notifier || !notifier->Visible()) {
            // The last entry fills the gap, as order doesn't matter here. `i` stays put because
            // the moved entry hasn't been looked at yet: with A hidden, A, B, C becomes C, B and C
            // is checked next.
            listed[i] = listed.back();
            listed.pop_back();
            continue;
        }
        // A unit at full health stays listed without a bar, so the first damage shows one in the
        // same way. This also keeps 0 of 0 out of the division below.
        if (notifier->health.Current() != notifier->health.Max()) _tempModules.push_back(listed[i]);
        ++i;
    }

    healthBars.SetCount(static_cast<int>(_tempModules.size()));
    const Ref<Camera> camera = _canvas->ShowingCamera();
    const Ref<Transform> parent = healthBars.CurrentParent();
    // Bars go by position in this frame's list, so a unit may get a different one from frame to
    // frame; fill and position are therefore written anew each time.
    for (int i = 0; i < std::ssize(_tempModules); ++i) {
        const HealthBarNotifier& notifier = *_tempModules[static_cast<std::size_t>(i)].notifier;
        const Ref<UIItem> bar = healthBars[i];
        if (const auto fill = bar->TryGetImage(0)) fill->fillAmount = notifier.health.Current() / notifier.health.Max();
        if (!camera || !parent) continue;
        const Vector3 screen = camera->WorldToScreenPoint(notifier.WorldPoint());
        // From the pixel on the screen to the space of the bars' parent, in which the local
        // position is set.
        const Vector2 local = UIExtensions::ToLocal(*parent, *_tr, Vector2(screen.x, screen.y));
        bar->GetTransform().SetLocalPosition({local.x, local.y, 0});
    }
}

}  // namespace Korvel::UI
