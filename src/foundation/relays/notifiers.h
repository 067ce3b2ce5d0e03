#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel {

/// Calls back every frame while it is enabled.
class UpdateCallback final : public Behaviour {
public:
    Callback<void(UpdateCallback&)> onUpdate;

private:
    void OnFrame() override { onUpdate(*this); }
};

/// Calls back every frame while it is enabled, after all per-frame updates.
class LateUpdateCallback final : public Behaviour {
public:
    Callback<void(LateUpdateCallback&)> onLateUpdate;

private:
    void OnLateFrame() override { onLateUpdate(*this); }
};

class OnDestroyNotifier final : public Component {
public:
    Callback<void(OnDestroyNotifier&)> onDestroy;

private:
    void OnDestroy() override { onDestroy(*this); }
};

/// Also calls back when its object is shown or hidden.
class OnEnableDisableNotifier final : public Component {
public:
    Callback<void(OnEnableDisableNotifier&, bool enabled)> onStateChange;

private:
    void OnEnable() override { onStateChange(*this, true); }
    void OnDisable() override { onStateChange(*this, false); }
};

/// Marks the object that editing tools select when one of its children is clicked. It does nothing in play.
class OnEditorSelectNotifier final : public Component {
public:
    Callback<void()> onSelect;
    Ref<Object> editableElement;
    Ref<Object> editor;
};

}  // namespace Korvel
