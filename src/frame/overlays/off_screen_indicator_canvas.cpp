/*
 * Tracks registered targets and, late in each frame, shows one arrow for each target that is off
 * the screen. `Start` publishes the canvas as a level-player extra, and `GetCanvas` finds it
 * there. `OnLateFrame` collects the indexes of the targets outside the view, sizes the pool of
 * arrows to match and hands each pair to `Place`, which sets the icon, position and angle.
 */
#include "frame/overlays/off_screen_indicator_canvas.h"

#include "engine/render/camera.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "geometry/planar/geometry_utils.h"
#include "level/player/level_player.h"

namespace Korvel::UI {

void OffScreenIndicatorCanvas::IndicatorData::Describe(Fields<IndicatorData>& fields) {
    fields.Add("transform", &IndicatorData::transform).Add("icon", &IndicatorData::icon);
}

void OffScreenIndicatorCanvas::Describe(Fields<OffScreenIndicatorCanvas>& fields) {
    fields.Add("canvas", &OffScreenIndicatorCanvas::canvas)
        .Add("indicators", &OffScreenIndicatorCanvas::indicators)
        .Add("edgeOffset", &OffScreenIndicatorCanvas::edgeOffset)
        .Add("extraIndexForRotation", &OffScreenIndicatorCanvas::extraIndexForRotation);
}

Ref<OffScreenIndicatorCanvas> OffScreenIndicatorCanvas::GetCanvas(const Core::LevelPlayer& player) {
    return player.GetExtra<OffScreenIndicatorCanvas>(std::string(ic_key));
}

void OffScreenIndicatorCanvas::Start(const InitArgs& args) {
    _player = args.player;
    _player->SetExtra(std::string(ic_key), Ref<OffScreenIndicatorCanvas>(this));
    // Targets have to be registered after this, since `Start` empties the list.
    _indicatorList.clear();
    _includedIndicators.clear();
    if (canvas) {
        canvas->worldCamera = Camera::Main();
        _transform = canvas->GetComponent<RectTransform>();
    }
}

bool OffScreenIndicatorCanvas::UnRegister(const IndicatorData& data) {
    // Equality covers both transform and icon, so the same target under another icon is a
    // different record. A record registered twice needs two calls.
    const auto found = std::ranges::find(_indicatorList, data);
    if (found == _indicatorList.end()) return false;
    _indicatorList.erase(found);
    return true;
}

bool OffScreenIndicatorCanvas::IsOffScreen(Vector3 viewportPoint) {
    // The upper bounds are exclusive: x = 0 is still inside, x = 1 is not.
    const bool inside = viewportPoint.x >= 0 && viewportPoint.x < 1 && viewportPoint.y >= 0 && viewportPoint.y < 1;
    return viewportPoint.z < 0 || !inside;
}

void OffScreenIndicatorCanvas::OnLateFrame() {
    if (!canvas || !_transform) return;
    const Ref<Camera> camera = canvas->ShowingCamera();
    if (!camera) return;
    _includedIndicators.clear();
    for (int i = 0; i < std::ssize(_indicatorList); ++i) {
        const Ref<Transform>& target = _indicatorList[static_cast<std::size_t>(i)].transform;
        // Targets that are null are left out here, so `Place` can use the transform unchecked.
        if (target && IsOffScreen(camera->WorldToViewportPoint(target->Position()))) _includedIndicators.push_back(i);
    }
    indicators.SetCount(static_cast<int>(_includedIndicators.size()));
    // Arrow i serves the i-th included target, not the i-th record: with records 0 and 2 off
    // screen, arrow 1 shows record 2.
    for (int i = 0; i < std::ssize(_includedIndicators); ++i)
        Place(*indicators[i],
              _indicatorList[static_cast<std::size_t>(_includedIndicators[static_cast<std::size_t>(i)])]);
}

/// On the ray from the canvas's centre toward the target, where it leaves the canvas, less the edge offset.
void OffScreenIndicatorCanvas::Place(UIItem& indicator, const IndicatorData& data) {
    // An arrow can serve another target in the next frame, so the icon is set anew each time.
    if (const auto icon = indicator.TryGetImage(0)) icon->sprite = data.icon;
    const Vector3 local = _transform->GetTransform().InverseTransformPoint(data.transform->Position());
    const Vector2 toward{local.x, local.y};
    const Ray2D ray{{}, toward};
    Vector2 edge;
    if (!GeometryUtils::RayIntersectsRect(ray, _transform->GetRect(), edge)) edge = {};
    // On a centred rect 800 wide, a target straight to the right meets the edge at (400, 0); an
    // offset of 30 puts the arrow at (370, 0).
    const Vector2 inward = edge - toward.Normalized() * edgeOffset;
    indicator.GetTransform().SetLocalPosition({inward.x, inward.y, 0});

    if (extraIndexForRotation < 0 || extraIndexForRotation >= std::ssize(indicator.extraReferences)) return;
    const Ref<Component>& pointer = indicator.extraReferences[static_cast<std::size_t>(extraIndexForRotation)];
    if (!pointer) return;
    Transform& turned = pointer->GetTransform();
    const Vector3 angles = turned.LocalEulerAngles();
    // A target straight up gives 0 degrees and one to the right gives -90, so the part must point
    // up when unturned.
    turned.SetLocalEulerAngles({angles.x, angles.y, -std::atan2(toward.x, toward.y) * Math::Rad2Deg});
}

}  // namespace Korvel::UI
