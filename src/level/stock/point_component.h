/*
 * Declares a point that takes its parent's transform when it starts and measures its position from
 * there. Before `Start` there is no transform, and `WorldPosition` returns the bare position.
 */
#pragma once

#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {

/// Marks a place in the level. Input 0 answers with its world position.
class PointComponentData final : public Core::BaseComponent, public Core::IChild {
public:
    static void Describe(Fields<PointComponentData>& fields);

    void Start(const InitArgs& args) override { _parentTr = args.parentTr; }
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    ElementReference Parent() const override { return parent; }
    // Changes the stored reference alone: `WorldPosition` keeps using the transform that `Start`
    // took.
    void SetParent(ElementReference newParent) override { parent = newParent; }

    const Ref<Transform>& ParentTr() const { return _parentTr; }
    Vector3 WorldPosition() const;

    ElementReference parent = ElementReference::None;

private:
    Ref<Transform> _parentTr;
};
using PointComponent = Core::ComponentDefinitionOf<PointComponentData>;

}  // namespace Korvel
