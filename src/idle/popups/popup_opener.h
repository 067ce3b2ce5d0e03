#pragma once

#include <memory>
#include <string>

#include "frame/context/a_game_context.h"
#include "frame/flow/menu_manager.h"
#include "frame/levels/base_level_player.h"
#include "frame/menus/sub_menu_manager.h"
#include "idle/units/trigger_unit_extension.h"
#include "idle/units/unit_spawner_component.h"

namespace Korvel::HyperCasualSetup {
class AGameContext;
}

namespace Korvel::IdleGame::UI {

/// A popup menu that knows when it should open over a unit.
class IPopup {
public:
    virtual ~IPopup() = default;
    /// Of the colliders that open it.
    virtual std::string TriggerTag() const = 0;
    virtual bool ShouldOpen(TriggerUnitExtension& opener, Collider& trigger) = 0;
    virtual void OnOpen(TriggerUnitExtension& opener) = 0;
    virtual void OnClose(TriggerUnitExtension& opener) = 0;
};

/// A popup menu made once, on first use, beside a menu stack, and then only shown and hidden. Copies share the popup.
template <std::derived_from<Korvel::UI::BaseMenu> T>
struct PopupReference {
    enum class Type { Null = 0, NotLoaded = 1, Ready = 2 };

    static void Describe(Fields<PopupReference>& fields) { fields.Add("menuRes", &PopupReference::menuRes); }

    void EnsureLoad(Korvel::UI::MenuManager& menuStack) {
        if (menuRes && !_menu) _menu = std::make_shared<Korvel::UI::SubMenuManager<T>>(menuRes, menuStack);
    }
    /// Absent without a template.
    Ref<T> GetInstance(Korvel::UI::MenuManager& menuStack) {
        EnsureLoad(menuStack);
        return _menu ? _menu->Menu() : nullptr;
    }
    void SetVisibility(Korvel::UI::MenuManager& menuStack, bool visible) {
        EnsureLoad(menuStack);
        // The popup may already be gone when the game shuts down with it open.
        if (_menu && _menu->Menu()) _menu->SetEnabled(visible);
    }

    Ref<T> menuRes;

private:
    std::shared_ptr<Korvel::UI::SubMenuManager<T>> _menu;
};

/// Shows a popup over its unit while a tagged object stands in the unit's trigger; the first one to leave closes it.
template <std::derived_from<Korvel::UI::BaseMenu> T>
class PopupOpenerOf : public TriggerUnitExtension {
public:
    static constexpr std::string_view c_tag = "PopupTrigger";

    static void Describe(Fields<PopupOpenerOf>& fields) {
        fields.template Base<TriggerUnitExtension>().Add("reference", &PopupOpenerOf::reference);
    }

    /// Absent for a reference without a template; otherwise the collider's opener, added when missing, for `unit`.
    static Ref<PopupOpenerOf> AssignPopup(Collider& collider, const Ref<IUnit>& unit, const PopupReference<T>& popup) {
        if (!popup.menuRes) return nullptr;
        Ref<PopupOpenerOf> opener = collider.GetComponent<PopupOpenerOf>();
        if (!opener) opener = collider.GetSceneObject().template AddComponent<PopupOpenerOf>();
        opener->reference = popup;
        opener->_unit = unit;
        return opener;
    }

    std::string TriggerTag() const override { return _popup ? _popup->TriggerTag() : std::string(c_tag); }

    void Initialize(const Ref<IUnit>& unit) override {
        _unit = unit;
        const Ref<UnitSpawnerData> spawner = unit ? unit->Spawner() : nullptr;
        _context = spawner && spawner->Player() ? spawner->Player()->Context() : nullptr;
        const Ref<Korvel::UI::MenuManager> menus = MenuManager();
        _popup = menus ? reference.GetInstance(*menus).template As<IPopup>() : nullptr;
    }

    void TriggerEntered(Collider& trigger, int /*newCount*/) override {
        if (_open) return;
        if (_popup && !_popup->ShouldOpen(*this, trigger)) return;
        const Ref<Korvel::UI::MenuManager> menus = MenuManager();
        if (!menus) return;
        reference.SetVisibility(*menus, true);
        if (_popup) _popup->OnOpen(*this);
        _open = true;
    }

    void TriggerExited(Collider& /*trigger*/, int /*newCount*/) override { Close(); }

    /// The stack of the unit's game context.
    Ref<Korvel::UI::MenuManager> MenuManager() const {
        return _context ? _context->GetMenuManager().template As<Korvel::UI::MenuManager>() : nullptr;
    }
    bool IsOpen() const { return _open; }

    PopupReference<T> reference;

protected:
    void OnDisable() override { Close(); }

private:
    void Close() {
        if (!std::exchange(_open, false)) return;
        if (const Ref<Korvel::UI::MenuManager> menus = MenuManager()) reference.SetVisibility(*menus, false);
        if (_popup) _popup->OnClose(*this);
    }

    Ref<IPopup> _popup;
    Ref<HyperCasualSetup::AGameContext> _context;
    bool _open = false;
};

using PopupOpener = PopupOpenerOf<Korvel::UI::BaseMenu>;

}  // namespace Korvel::IdleGame::UI
