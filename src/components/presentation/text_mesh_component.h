#pragma once

#include "components/presentation/text_mesh_visual.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// Marks a component whose objects are only there to be seen.
class IVisualSpawner {
public:
    virtual ~IVisualSpawner() = default;
};

/// A text in the level. Every input takes a new text, or none to empty it, and ignores other values.
class TextMeshComponentData final : public BaseComponent, public IRotationOwner, public IVisualSpawner {
public:
    static void Describe(Fields<TextMeshComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Quaternion Rotation() const override { return _rotation; }
    void SetRotation(Quaternion rotation) override { _rotation = rotation; }

    std::string text;
    Ref<TextMeshVisual> textMeshRes;  ///< A template.
    Vector3 scale = Vector3::One();
    Color color;

private:
    Quaternion _rotation{0, 0, 0, 0};
    Ref<TextMeshVisual> _instance;
};

using TextMeshComponent = ComponentDefinitionOf<TextMeshComponentData>;

}  // namespace Korvel::Core::Components
