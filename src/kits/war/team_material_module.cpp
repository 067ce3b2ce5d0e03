/*
 * Puts a team's material into one chosen slot on each of several renderers. `ApplyMaterial`
 * settles which material to use and hands it to `ApplyCustomMaterial`, which edits a cached copy
 * of each renderer's list and assigns the whole list back. `ApplyMaterialBlock` leaves materials
 * alone and sets the slot's appearance instead.
 */
#include "kits/war/team_material_module.h"

#include "engine/render/material.h"
#include "engine/render/renderer.h"

namespace Korvel::War {

void TeamMaterialModule::MaterialPointer::Describe(Fields<MaterialPointer>& fields) {
    fields.Add("renderer", &MaterialPointer::renderer).Add("index", &MaterialPointer::index);
}

void TeamMaterialModule::Describe(Fields<TeamMaterialModule>& fields) {
    fields.Add("materialPointers", &TeamMaterialModule::materialPointers)
        .Add("optionalMaterials", &TeamMaterialModule::optionalMaterials);
}

void TeamMaterialModule::ApplyMaterial(int team, Ref<Material> material) {
    if (materialPointers.empty()) return;
    if (optionalMaterials.IsValid()) material = optionalMaterials.GetTeamMaterial(team);
    ApplyCustomMaterial(material);
}

void TeamMaterialModule::ApplyCustomMaterial(const Ref<Material>& material) {
    LastAppliedMaterial = material;
    for (MaterialPointer& pointer : materialPointers) {
        if (!pointer.renderer || pointer.index < 0) continue;
        // The list is copied from the renderer only once; later calls start from the cached copy.
        if (!std::exchange(pointer._fetched, true)) pointer._sharedMaterials = pointer.renderer->materials;
        // Grows a list that is too short: slot 2 of a one-material list makes it three long, with
        // slot 1 left null.
        if (std::ssize(pointer._sharedMaterials) <= pointer.index)
            pointer._sharedMaterials.resize(static_cast<std::size_t>(pointer.index) + 1);
        pointer._sharedMaterials[static_cast<std::size_t>(pointer.index)] = material;
        pointer.renderer->materials = pointer._sharedMaterials;
    }
}

void TeamMaterialModule::ApplyMaterialBlock(const Appearance& block) {
    for (const MaterialPointer& pointer : materialPointers) {
        if (pointer.renderer && pointer.index >= 0) pointer.renderer->GetAppearance(pointer.index) = block;
    }
}

}  // namespace Korvel::War
