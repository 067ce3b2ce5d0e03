#pragma once

#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// Reports a world position that moves, but doesn't turn, with the transform it is placed under.
class PositionData final : public WiredComponent, public IChild {
public:
    enum Input { Get = 0 };
    enum Output { StartPosition = 0 };

    static void Describe(Fields<PositionData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

    Ref<Transform> parentTransform;

private:
    Vector3 WorldPosition() const;

    ElementReference _parent = ElementReference::None;
};
using PositionComponent = ComponentDefinitionOf<PositionData>;

}  // namespace Korvel::Core::Components
