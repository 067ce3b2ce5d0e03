/*
 * Takes a component from creation to death and decides when it runs. Create and Die change its
 * stage, SetEnabled its flag, and UpdateRunning compares the outcome with the last one announced,
 * so neither OnEnable nor OnDisable comes twice in a row.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

Transform& Component::GetTransform() const {
    return _object->GetTransform();
}

const std::string& Component::Name() const {
    return _object->Name();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    UpdateRunning();
}

void Component::Create() {
    if (_stage != Stage::New || IsDestroyed()) return;
    _stage = Stage::Creating;
    Guard([this] { OnCreate(); });
    // OnCreate may have destroyed this component; its stage is then Dying and must stay so.
    if (_stage == Stage::Creating) _stage = Stage::Created;
}

void Component::UpdateRunning() {
    const bool shouldRun = _enabled && _stage == Stage::Created && _object && _object->IsActiveInHierarchy();
    if (shouldRun == _running) return;
    // Set before the callback, so that a SetEnabled call inside it compares with the new state.
    _running = shouldRun;
    shouldRun ? JoinFrame() : LeaveFrame();
    Guard([&] { shouldRun ? OnEnable() : OnDisable(); });
}

void Component::Die() {
    if (_stage == Stage::Dying) return;
    // The stage changes first, which makes UpdateRunning switch the component off: OnDisable
    // precedes OnDestroy.
    const bool wasCreated = std::exchange(_stage, Stage::Dying) != Stage::New;
    UpdateRunning();
    if (wasCreated) Guard([this] { OnDestroy(); });
}

void Component::Report(const std::exception& error) const {
    Log::Error("{} on \"{}\": {}", TypeName(typeid(*this)), _object ? Name() : "a destroyed object", error.what());
}

}  // namespace Korvel
