/*
 * Turns a decoration's stored nodes into scene objects. Start makes one group object under the
 * level's parent transform, resolves one visual set for the whole decoration and has each node's
 * visual drawn beneath the group. The renderers are kept in node order, and UpdateRenderer relies
 * on that order when it pairs node i with renderer i to bring the list in line with the nodes.
 */
#include "components/decoration/decoration_component.h"

#include "engine/scene/transform.h"
#include "level/model/level.h"
#include "level/player/level_player.h"

namespace Korvel::Core::Components {

void DecorationTransformInfo::Describe(Fields<DecorationTransformInfo>& fields) {
    fields.Add("position", &DecorationTransformInfo::position)
        .Add("rotation", &DecorationTransformInfo::rotation)
        .Add("scale", &DecorationTransformInfo::scale);
}

SceneObject& DecorationTransformInfo::CreateTransform(std::string name) const {
    SceneObject& object = SceneObject::Create(std::move(name));
    UpdateTransform(object.GetTransform());
    return object;
}

// Reads the local pose, so the stored values are relative to the transform's parent;
// UpdateTransform writes the same three back.
void DecorationTransformInfo::SetByTransform(const Transform& transform) {
    position = transform.LocalPosition();
    rotation = transform.LocalRotation();
    scale = transform.LocalScale();
}

void DecorationTransformInfo::UpdateTransform(Transform& transform) const {
    transform.SetLocalPosition(position);
    transform.SetLocalRotation(rotation);
    transform.SetLocalScale(scale);
}

void DecorationNode::Describe(Fields<DecorationNode>& fields) {
    fields.Add("transformInfo", &DecorationNode::transformInfo)
        .Add("decorId", &DecorationNode::decorId)
        .Add("materialId", &DecorationNode::materialId)
        .Add("color", &DecorationNode::color)
        .Add("flipX", &DecorationNode::flipX)
        .Add("flipY", &DecorationNode::flipY)
        .Add("receiveShadows", &DecorationNode::receiveShadows);
}

void DecorationComponentData::Describe(Fields<DecorationComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("name", &DecorationComponentData::name)
        .Add("_parent", &DecorationComponentData::_parent)
        .Add("IsFinal", &DecorationComponentData::IsFinal)
        .Add("visualSet", &DecorationComponentData::visualSet)
        .Add("setId", &DecorationComponentData::setId)
        .Add("scale", &DecorationComponentData::scale)
        .Add("rotation", &DecorationComponentData::rotation)
        .Add("nodes", &DecorationComponentData::nodes);
}

void DecorationComponentData::Start(const InitArgs& args) {
    // Both the player and the parent transform are dereferenced here, so starting a decoration
    // needs both.
    _renderers = CreateRenderers(*args.player->level, position, *args.parentTr);
}

// A valid reference of its own settles the matter, and setId is not tried after it. The result is
// null when the level has no decoration set or the id is unknown; GetVisual accepts that null.
Ref<VisualSet> DecorationComponentData::GetVisualSet(const Level& level) const {
    if (visualSet.IsValid()) return visualSet.Get<VisualSet>();
    const Ref<DecorationSet> set = level.decorationSet.Get<DecorationSet>();
    return set ? set->GetVisualSet(setId) : nullptr;
}

// A null set and an unknown id both end in the error visual, so callers can draw the result
// without checking it.
Visual DecorationComponentData::GetVisual(const VisualSet* set, int decorId) {
    if (set) {
        if (const Visual* visual = set->visuals.TryGetElement(decorId)) return *visual;
    }
    return Visual::NullVisual();
}

DecorationComponentData::RendererList DecorationComponentData::CreateRenderers(const Level& level, Vector3 offset,
                                                                               Transform& parent) const {
    // Nodes are posed relative to this group. With an offset of (10, 0, 0), no rotation and a
    // scale of 2, a node at (3, 0, 0) lands at 10 + 2 * 3 = 16 on the parent's x axis.
    Transform& group = SceneObject::Create("_decorRenderer", &parent).GetTransform();
    group.SetLocalPosition(offset);
    group.SetLocalRotation(rotation);
    group.SetLocalScale(scale);
    RendererList list{&group, {}};
    const Ref<VisualSet> set = GetVisualSet(level);
    for (const Node& node : nodes)
        list.renderers.push_back(GetVisual(set.Get(), node.decorId).Visualize(set.Get(), node, IsFinal, group));
    return list;
}

void DecorationComponentData::UpdateRenderer(const Level& level, RendererList& list) const {
    const Ref<VisualSet> set = GetVisualSet(level);
    // Added nodes get an empty renderer here, which the update below fills: with two renderers and
    // three nodes, entry 2 starts absent and is drawn anew.
    list.renderers.resize(nodes.size());
    for (std::size_t i = 0; i < nodes.size(); ++i) {
        list.transform->SetLocalScale(scale);
        // Held by reference because the update may put a different renderer in this slot.
        Ref<IDecorationRenderer>& renderer = list.renderers[i];
        GetVisual(set.Get(), nodes[i].decorId).UpdateVisualization(set.Get(), renderer, nodes[i], *list.transform);
        // The pose is written here because updating an existing sprite renderer changes only its
        // looks.
        if (renderer) nodes[i].transformInfo.UpdateTransform(*renderer->GetTransform());
    }
}

}  // namespace Korvel::Core::Components
