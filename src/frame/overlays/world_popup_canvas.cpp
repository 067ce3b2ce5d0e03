/*
 * Opens pooled pop-ups beside scene objects, keeps them in front of the camera and takes them back
 * after their closing animation. The static `Open` spawns a copy through the level's
 * `CanvasManager`; the static `Close` starts the animation with a handler that recycles the copy.
 * `OnLateFrame` both moves the pop-up and runs that handler when the time is up. Two small
 * components at the end give canvases the main camera or turn them with it.
 */
#include "frame/overlays/world_popup_canvas.h"

#include "engine/animator/animator.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "level/player/level_player.h"

namespace Korvel::UI {

WorldPopupCanvas::CanvasManager& WorldPopupCanvas::CanvasManager::Get(Core::LevelPlayer& player) {
    std::shared_ptr<CanvasManager> manager;
    // The first call for a level makes the pool, and storing it as an extra lets later calls share
    // it.
    if (!player.TryGetExtra(std::string(c_manager_key), manager) || !manager) {
        manager = std::make_shared<CanvasManager>(player);
        player.SetExtra(std::string(c_manager_key), manager);
    }
    return *manager;
}

Ref<WorldPopupCanvas> WorldPopupCanvas::CanvasManager::Spawn(const Ref<WorldPopupCanvas>& prefab) {
    Ref<WorldPopupCanvas> instance = _cache.Pop(prefab, _player->GetTransform());
    // `Recycle` needs the prefab again as the key under which the cache files the copy.
    instance->_prefab = prefab;
    return instance;
}

void WorldPopupCanvas::CanvasManager::Recycle(WorldPopupCanvas& instance) {
    _cache.Push(std::exchange(instance._prefab, nullptr), instance);
}

void WorldPopupCanvas::Describe(Fields<WorldPopupCanvas>& fields) {
    fields.Add("mainItem", &WorldPopupCanvas::mainItem)
        .Add("canvas", &WorldPopupCanvas::canvas)
        .Add("cameraOffset", &WorldPopupCanvas::cameraOffset)
        .Add("openState", &WorldPopupCanvas::openState)
        .Add("closeState", &WorldPopupCanvas::closeState);
}

void WorldPopupCanvas::Close(Core::LevelPlayer& player, WorldPopupCanvas& canvas) {
    CanvasManager& pool = CanvasManager::Get(player);
    // The handler holds a plain reference to the pool, so the pool must still exist when the
    // closing ends.
    canvas.Close(Unbound([&pool](WorldPopupCanvas& closed) { pool.Recycle(closed); }));
}

void WorldPopupCanvas::Open(const Ref<Transform>& followTarget, Vector3 offset) {
    _followTarget = followTarget;
    _offset = offset;
    // Opening during a closing animation cancels the pending handler; otherwise the open pop-up
    // would go back to the pool.
    _onCloseEnd = nullptr;
    GetSceneObject().SetActive(true);
    if (mainItem) mainItem->SetState(openState);
    if (_raycaster) _raycaster->SetEnabled(true);
}

void WorldPopupCanvas::Close(Callback<void(WorldPopupCanvas&)> onCloseEnd) {
    _onCloseEnd = std::move(onCloseEnd);
    if (mainItem) mainItem->SetState(closeState);
    if (_raycaster) _raycaster->SetEnabled(false);
    float length = 0;
    if (mainItem && mainItem->animator && closeState != -1) {
        // A step of zero time lets the animator enter the closing state, so the length read next
        // belongs to that state.
        mainItem->animator->Advance(0);
        length = mainItem->animator->CurrentState(0).length;
    }
    // Without an animator or a closing state the length is 0, and the handler runs at the next
    // late frame that comes.
    _closeEndTime = Time::Now() + length;
}

void WorldPopupCanvas::OnCreate() {
    _raycaster = GetComponentInChildren<Raycaster>();
    if (!canvas) return;
    canvas->mode = Canvas::Mode::World;
    canvas->worldCamera = Camera::Main();
}

/// Hangs `cameraOffset` in front of the camera on the line of sight to the anchor, or, orthographic, on the plane
/// that far in front of it.
void WorldPopupCanvas::OnLateFrame() {
    const Ref<Camera> camera = canvas ? canvas->ShowingCamera() : Camera::Main();
    if (camera && _followTarget) {
        const Vector3 eye = camera->GetTransform().Position();
        const Vector3 forward = camera->GetTransform().Forward();
        const Vector3 anchor = _followTarget->TransformPoint(_offset);
        Transform& transform = GetTransform();
        transform.SetRotation(Quaternion::LookRotation(forward));
        // With the eye at the origin looking along z and an offset of 1, an orthographic anchor at
        // (2, 1, 10) gives (2, 1, 1); in perspective, (3, 0, 4) gives (0.6, 0, 0.8).
        transform.SetPosition(camera->orthographic
                                  ? anchor - forward * (Vector3::Dot(forward, anchor - eye) - cameraOffset)
                                  : eye + (anchor - eye).Normalized() * cameraOffset);
    }
    // Outside the block above, so closing also ends when the camera or the target is gone.
    if (_onCloseEnd && Time::Now() >= _closeEndTime) Take(_onCloseEnd)(*this);
}

void CanvasCameraSetter::Describe(Fields<CanvasCameraSetter>& fields) {
    fields.Add("canvas", &CanvasCameraSetter::canvas);
}

void CanvasCameraSetter::OnCreate() {
    if (canvas) canvas->worldCamera = Camera::Main();
}

void CanvasLookAtCamera::OnStart() {
    _canvas = GetComponent<Canvas>();
    // Unlike `CanvasCameraSetter`, this keeps a camera that is already set.
    if (_canvas && !_canvas->worldCamera) _canvas->worldCamera = Camera::Main();
}

void CanvasLookAtCamera::OnFrame() {
    const Ref<Camera> camera = _canvas ? _canvas->ShowingCamera() : Camera::Main();
    if (camera) GetTransform().SetRotation(Quaternion::LookRotation(camera->GetTransform().Forward()));
}

}  // namespace Korvel::UI
