/*
 * Keeps what renderers share: their place in the list that cameras look through, their material
 * and appearance slots, and their visibility events. A list index of zero or more means listed,
 * and must match the renderer's slot in `Rendering`. The events are made at first use, and from
 * then on `Rendering` reports to them.
 */
#include "engine/render/renderer.h"

#include "engine/core/fields/text_node.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/rendering.h"

namespace Korvel {
namespace {

/// Grows the list to have that slot.
template <class T>
T& SlotIn(std::vector<T>& list, int slot) {
    if (slot < 0) throw std::out_of_range("A material slot can't be negative.");
    // Asking for slot 2 of a list with one entry makes three. Growth can move the entries, so a
    // reference taken earlier may no longer hold.
    if (slot >= std::ssize(list)) list.resize(slot + 1);
    return list[slot];
}

}  // namespace

void Renderer::Describe(Fields<Renderer>& fields) {
    fields.Base<Component>()
        .Add("materials", &Renderer::materials)
        .Add("color", &Renderer::color)
        .Add("flash", &Renderer::flash)
        .Add("sortingOrder", &Renderer::sortingOrder)
        .Add("castShadows", &Renderer::castShadows)
        .Add("receiveShadows", &Renderer::receiveShadows);
}

Ref<Material> Renderer::GetMaterial(int slot) const {
    return slot >= 0 && slot < std::ssize(materials) ? materials[slot] : nullptr;
}

void Renderer::SetMaterial(Ref<Material> material, int slot) {
    SlotIn(materials, slot) = std::move(material);
}

Appearance& Renderer::GetAppearance(int slot) {
    return SlotIn(_appearances, slot);
}

bool Renderer::IsVisible() const {
    return _listIndex >= 0 && World::Get<Rendering>().AnySees(*this);
}

void Renderer::OnEnable() {
    SetListed(true);
}

void Renderer::OnDisable() {
    SetListed(false);
    if (_notices) ReportVisibility(false);
}

void Renderer::SetListed(bool listed) {
    if (listed == (_listIndex >= 0)) return;
    Rendering& rendering = World::Get<Rendering>();
    if (!listed) return rendering.Unlist(*this);
    _listIndex = static_cast<int>(rendering._renderers.size());
    rendering._renderers.emplace_back(this);
}

void Renderer::DrawSubMeshes(DrawList& list, Mesh& mesh, const Matrix4x4& localToWorld) const {
    for (int subMesh = 0; subMesh < mesh.SubMeshCount(); ++subMesh) {
        // The last slot is the value and the sub-mesh its upper limit: with two materials,
        // sub-mesh 3 gets slot 1 and sub-mesh 0 gets slot 0. With no materials the -1 rises to 0,
        // for which `GetMaterial` gives null.
        const int slot = std::clamp<int>(std::ssize(materials) - 1, 0, subMesh);
        list.AddMesh({.mesh = mesh,
                      .material = GetMaterial(slot),
                      .localToWorld = localToWorld,
                      .subMesh = subMesh,
                      .appearance = AppearanceOf(slot),
                      .sortingOrder = sortingOrder,
                      .tint = color,
                      .flash = flash,
                      .castShadows = castShadows,
                      .receiveShadows = receiveShadows});
    }
}

Appearance Renderer::AppearanceOf(int slot) const {
    return slot < std::ssize(_appearances) ? _appearances[slot] : Appearance();
}

void Renderer::ReadWithMaterial(const TypeInfo& type, void* record, const TextNode& text) {
    text.ReadFields(type, record, {"material"});
    if (const std::optional<TextNode> material = text.Find("material")) {
        // Read after the other fields, the short form wins over a longer list and cuts it to one
        // entry.
        materials.resize(1);
        material->Read(materials.front());
    }
}

Renderer::Notices& Renderer::Watch() {
    if (!_notices) {
        _notices.emplace();
        World::Get<Rendering>()._watched.emplace_back(this);
    }
    return *_notices;
}

void Renderer::ReportVisibility(bool visible) {
    // The new state is stored before the event is raised, so a handler that disables the renderer
    // sets off a nested report of false, which the outer call doesn't overwrite.
    if (std::exchange(_notices->wasVisible, visible) != visible) _notices->visibilityChanged(visible);
}

}  // namespace Korvel
