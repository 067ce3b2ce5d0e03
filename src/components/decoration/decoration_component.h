#pragma once

#include <string>
#include <vector>

#include "components/decoration/decoration_set.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core {
class Level;
}

namespace Korvel::Core::Components {

/// A local pose.
struct DecorationTransformInfo {
    static void Describe(Fields<DecorationTransformInfo>& fields);
    static DecorationTransformInfo NewEmptyData() { return {}; }

    /// A new object of that name at this pose.
    SceneObject& CreateTransform(std::string name) const;
    void SetByTransform(const Transform& transform);
    void UpdateTransform(Transform& transform) const;

    Vector3 position;
    Quaternion rotation;
    Vector3 scale = Vector3::One();
};

/// One visual of a decoration, where and how it shows.
struct DecorationNode {
    static void Describe(Fields<DecorationNode>& fields);

    Quaternion Rotation() const { return transformInfo.rotation; }
    void SetRotation(Quaternion rotation) { transformInfo.rotation = rotation; }

    DecorationTransformInfo transformInfo;
    int decorId = 0;     ///< In the visual set.
    int materialId = 0;  ///< In the visual set.
    Color color = Color::White();
    bool flipX = false;
    bool flipY = false;
    bool receiveShadows = false;
};

/// A placed group of decoration nodes, drawn from a visual set when the level starts.
class DecorationComponentData final : public BaseComponent,
                                      public IRotationOwner,
                                      public IChild,
                                      public IResourceOwner {
public:
    using Node = DecorationNode;
    using TransformInfo = DecorationTransformInfo;

    struct RendererList {
        Ref<Transform> transform;
        std::vector<Ref<IDecorationRenderer>> renderers;  ///< One for each node.
    };

    static void Describe(Fields<DecorationComponentData>& fields);

    void Start(const InitArgs& args) override;
    RendererList CreateRenderers(const Level& level, Vector3 offset, Transform& parent) const;
    Ref<VisualSet> GetVisualSet(const Level& level) const;
    static Visual GetVisual(const VisualSet* set, int decorId);
    void UpdateRenderer(const Level& level, RendererList& list) const;
    std::string ToString() const { return name; }

    const RendererList& Renderers() const { return _renderers; }

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion value) override { rotation = value; }
    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }
    int ResourceCount() const override { return visualSet.IsValid() ? 1 : 0; }
    AssetReference& GetResource(int /*index*/) override { return visualSet; }

    std::string name;
    ElementReference _parent = ElementReference::None;
    bool IsFinal = false;
    AssetReference visualSet;  ///< Its own set; when unset, `setId` names one in the level's decoration set.
    int setId = 0;
    Vector3 scale = Vector3::One();
    Quaternion rotation;
    std::vector<Node> nodes;

private:
    RendererList _renderers;
};
using DecorationComponent = ComponentDefinitionOf<DecorationComponentData>;

}  // namespace Korvel::Core::Components
