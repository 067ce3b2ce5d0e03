#pragma once

#include <memory>
#include <vector>

#include "effects/bands/skinned_procedural.h"
#include "engine/render/sprite.h"
#include "engine/scene/behaviour.h"

namespace Korvel {

/// Wiggles a skinned strip's bones towards random places, to try out how the strip bends.
class SkinnedProceduralTestDriver final : public Behaviour {
public:
    static void Describe(Fields<SkinnedProceduralTestDriver>& fields);

    /// An unlit see-through material showing the sprite's texture.
    std::shared_ptr<Material> GenerateMaterial(const Sprite& shown) const;
    /// One target x in [-10, 10] for each bone.
    void RegenRandomPoses();
    /// Moves every bone's x a step towards its target; draws new targets after each full sweep. Without targets it
    /// does nothing.
    void SimulateBandMovement();

    Ref<Fx::SkinnedProcedural> strip;
    Ref<Material> material;
    int numberOfNodes = 10;
    std::vector<float> randomXs;
    float LerpVal = 0.0f;
    Ref<Sprite> sprite;

protected:
    void OnStart() override;
};

}  // namespace Korvel
