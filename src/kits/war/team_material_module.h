#pragma once

#include <vector>

#include "kits/war/war_manager_component.h"

namespace Korvel {
class Renderer;
struct Appearance;
}  // namespace Korvel

namespace Korvel::War {

/// Colours a unit by its team: one material slot on each of some renderers.
struct TeamMaterialModule {
    struct MaterialPointer {
        static void Describe(Fields<MaterialPointer>& fields);

        Ref<Renderer> renderer;
        int index = 0;                                ///< The material slot.
        std::vector<Ref<Material>> _sharedMaterials;  ///< The renderer's materials, taken on first use.
        bool _fetched = false;
    };

    static void Describe(Fields<TeamMaterialModule>& fields);

    /// The team's material from `optionalMaterials` when that has any, else `material`.
    void ApplyMaterial(int team, Ref<Material> material);
    void ApplyCustomMaterial(const Ref<Material>& material);
    void ApplyMaterialBlock(const Appearance& block);

    std::vector<MaterialPointer> materialPointers;
    TeamMaterials optionalMaterials;
    Ref<Material> LastAppliedMaterial;
};

}  // namespace Korvel::War
