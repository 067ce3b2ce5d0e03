/*
 * Lays out a ring of reusable items on the first play, then passes play, stop and activity queries
 * on to the whole ring. Before that first play the list is empty, so the stop calls have nothing
 * to act on.
 */
#include "frame/widgets/spoke_burst.h"

#include "foundation/reuse/reusable_group.h"

namespace Korvel::UI {

void SpokeBurst::Describe(Fields<SpokeBurst>& fields) {
    fields.Add("spoke", &SpokeBurst::spoke)
        .Add("count", &SpokeBurst::count)
        .Add("angle", &SpokeBurst::angle)
        .Add("scales", &SpokeBurst::scales);
}

void SpokeBurst::OnPlay() {
    EnsureSpokes();
    PlayEach(_spokes);
}

void SpokeBurst::Stop() {
    StopEach(_spokes);
}

void SpokeBurst::StopImmediately() {
    StopEachImmediately(_spokes);
}

bool SpokeBurst::IsActive() const {
    return AnyActive(_spokes);
}

void SpokeBurst::EnsureSpokes() {
    // A filled list ends the call here, so later changes to count, angle or scales don't reach a
    // ring already laid out.
    if (!_spokes.empty() || !spoke || count <= 0) return;
    const SceneObject& original = spoke->GetSceneObject();
    const Ref<Transform> parent = spoke->GetTransform().Parent();
    _spokes.push_back(spoke);
    // Starts at 1 because the original spoke is itself number 0.
    for (int index = 1; index < count; ++index) {
        SceneObject& copy = Instantiate(original, {.parent = parent});
        _spokes.push_back(copy.GetComponent<AReusableItem>());
    }
    for (int index = 0; index < count; ++index) {
        Transform& turned = _spokes[static_cast<std::size_t>(index)]->GetTransform();
        // With a count of 8 and an angle of 10, spoke 2 is turned to 10 + 360 * 2 / 8 = 100
        // degrees. With three scales, spoke 4 takes scales[1].
        turned.SetLocalRotation(Quaternion::Euler(0, 0, angle + 360.0f * static_cast<float>(index) / count));
        const float scale = scales.empty() ? 1 : scales[static_cast<std::size_t>(index) % scales.size()];
        turned.SetLocalScale(Vector3::One() * scale);
    }
}

}  // namespace Korvel::UI
