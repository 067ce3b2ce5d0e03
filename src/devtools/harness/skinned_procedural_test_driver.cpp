/*
 * Adds a skinned strip to its own object and slides the strip's bones along x. Each
 * SimulateBandMovement call takes one step, with `LerpVal` as the progress shared by the bones.
 * OnStart leaves `randomXs` empty, so that method moves nothing until RegenRandomPoses has drawn
 * the first targets; after that, each finished sweep draws the next.
 */
#include "devtools/harness/skinned_procedural_test_driver.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"
#include "engine/scene/transform.h"

namespace Korvel {

void SkinnedProceduralTestDriver::Describe(Fields<SkinnedProceduralTestDriver>& fields) {
    fields.Add("strip", &SkinnedProceduralTestDriver::strip)
        .Add("material", &SkinnedProceduralTestDriver::material)
        .Add("numberOfNodes", &SkinnedProceduralTestDriver::numberOfNodes)
        .Add("randomXs", &SkinnedProceduralTestDriver::randomXs)
        .Add("LerpVal", &SkinnedProceduralTestDriver::LerpVal)
        .Add("sprite", &SkinnedProceduralTestDriver::sprite);
}

void SkinnedProceduralTestDriver::OnStart() {
    strip = GetSceneObject().AddComponent<Fx::SkinnedProcedural>(
        [&](Fx::SkinnedProcedural& added) { added.SetMaterial(material); });
    strip->SetPieceLength(0.5f);
    strip->ReConstruct();
    randomXs.clear();
    LerpVal = 0;
    Log::Info("Skinned strip test with sprite {}", sprite ? sprite->Name() : "null");
}

std::shared_ptr<Material> SkinnedProceduralTestDriver::GenerateMaterial(const Sprite& shown) const {
    auto made = std::make_shared<Material>();
    made->texture = shown.GetTexture();
    made->lit = false;
    made->blend = BlendMode::Alpha;
    return made;
}

void SkinnedProceduralTestDriver::RegenRandomPoses() {
    randomXs.clear();
    if (!strip) return;
    for (std::size_t i = 0; i < strip->ControlTransforms().size(); ++i)
        randomXs.push_back(Random::Range(-10.0f, 10.0f));
}

void SkinnedProceduralTestDriver::SimulateBandMovement() {
    if (!strip || randomXs.empty()) return;
    const std::vector<Ref<Transform>> bones = strip->ControlTransforms();
    // Checks both sizes, since the targets were drawn for the number of bones the strip had at
    // that time.
    for (std::size_t i = 0; i < bones.size() && i < randomXs.size(); ++i) {
        Vector3 at = bones[i]->Position();
        // Blends from the present x, not from where the sweep began, so the share covered grows
        // with each call. From 0 towards 10, the first three calls use 0, 0.025 and 0.05 and give
        // 0, 0.25 and 0.7375.
        at.x += (randomXs[i] - at.x) * LerpVal;
        bones[i]->SetPosition(at);
    }
    LerpVal += 0.025f;
    if (LerpVal <= 1) return;
    LerpVal = 0;
    RegenRandomPoses();
}

}  // namespace Korvel
