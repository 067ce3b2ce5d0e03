/*
 * Keeps a level's switched-on cameras and passes each tick to the active one. Activate and
 * Deactivate change the set and, when the winner changes, hand over through SwitchTo. Get stores
 * the manager with the player, so later calls find the same one.
 */
#include "components/cameras/camera_manager.h"

#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void CameraManager::CameraData::Describe(Fields<CameraData>& fields) {
    fields.Add("moveForce", &CameraData::moveForce)
        .Add("angularMoveForce", &CameraData::angularMoveForce)
        .Add("offset", &CameraData::offset);
}

CameraManager& CameraManager::Get(LevelPlayer& player) {
    if (const auto existing = player.GetExtra<CameraManager>(c_tag)) return *existing;
    const auto manager = std::make_shared<CameraManager>();
    player.SetExtra(c_tag, manager);
    // The routine holds a raw pointer, so the manager has to outlive it.
    player.GetRoutineManager().DoRoutine(Bind(manager.get(), &CameraManager::CameraUpdate));
    return *manager;
}

const CameraManager::CameraData* CameraManager::ActiveData() const {
    return ActiveCamera() ? &ActiveCamera()->GetData() : nullptr;
}

int CameraManager::ActivePriority() const {
    return ActiveCamera() ? ActiveCamera()->Priority() : NoPriority;
}

void CameraManager::Activate(ICamera& camera) {
    const int id = _activeDatas.AddElement(camera);
    // Strictly greater: a second camera of priority 5 waits behind the first, while one of 6 takes
    // over.
    if (camera.Priority() > ActivePriority()) SwitchTo(id, ActiveCamera());
}

bool CameraManager::Deactivate(ICamera& camera) {
    const int id = _activeDatas.KeyOf(camera);
    if (!_activeDatas.RemoveElement(id)) return false;
    // The camera has left the map by now, so it can't win again and has to be passed on directly.
    if (id == _activeId) SwitchTo(StrongestCamera(), camera);
    return true;
}

void CameraManager::CameraUpdate() {
    if (const Ref<ICamera> camera = ActiveCamera()) camera->UpdateCamera();
}

int CameraManager::StrongestCamera() const {
    int strongest = NoCamera;
    int highest = NoPriority;
    for (const auto [id, camera] : _activeDatas.Pairs()) {
        if (camera->Priority() <= highest) continue;
        strongest = id;
        highest = camera->Priority();
    }
    return strongest;
}

void CameraManager::SwitchTo(int id, const Ref<ICamera>& previous) {
    // Set first, so that ActiveCamera already gives the new camera during both callbacks.
    _activeId = id;
    if (previous) previous->Deactivated();
    if (const Ref<ICamera> camera = ActiveCamera()) camera->Activated();
}

}  // namespace Korvel::Core::Components
