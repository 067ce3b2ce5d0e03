#include "frame/widgets/spoke_burst.h"

#include <algorithm>

namespace Korvel::UI {

void SpokeBurst::Describe(Fields<SpokeBurst>& fields) {
    fields.Add("spoke", &SpokeBurst::spoke)
        .Add("count", &SpokeBurst::count)
        .Add("angle", &SpokeBurst::angle)
        .Add("scales", &SpokeBurst::scales);
}

void SpokeBurst::OnPlay() {
    EnsureSpokes();
    for (const Ref<AReusableItem>& each : _spokes) {
        if (each) each->Play();
    }
}

void SpokeBurst::Stop() {
    for (const Ref<AReusableItem>& each : _spokes) {
        if (each) each->Stop();
    }
}

void SpokeBurst::StopImmediately() {
    for (const Ref<AReusableItem>& each : _spokes) {
        if (each) each->StopImmediately();
    }
}

bool SpokeBurst::IsActive() const {
    return std::ranges::any_of(_spokes, [](const Ref<AReusableItem>& each) { return each && each->IsActive(); });
}

void SpokeBurst::EnsureSpokes() {
    if (!_spokes.empty() || !spoke || count <= 0) return;
    const SceneObject& original = spoke->GetSceneObject();
    const Ref<Transform> parent = spoke->GetTransform().Parent();
    _spokes.push_back(spoke);
    for (int index = 1; index < count; ++index) {
        SceneObject& copy = Instantiate(original, {.parent = parent});
        _spokes.push_back(copy.GetComponent<AReusableItem>());
    }
    for (int index = 0; index < count; ++index) {
        Transform& turned = _spokes[static_cast<std::size_t>(index)]->GetTransform();
        turned.SetLocalRotation(Quaternion::Euler(0, 0, angle + 360.0f * static_cast<float>(index) / count));
        const float scale = scales.empty() ? 1 : scales[static_cast<std::size_t>(index) % scales.size()];
        turned.SetLocalScale(Vector3::One() * scale);
    }
}

}  // namespace Korvel::UI
