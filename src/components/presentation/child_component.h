#pragma once

#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core::Components {

/// Lets a kind of component be placed under a parent, which it stores as "_parent".
template <std::derived_from<BaseComponent> BaseData>
class Parented : public BaseData, public IChild {
public:
    static void Describe(Fields<Parented>& fields) {
        fields.template Base<BaseData>().Add("_parent", &Parented::_parent);
    }

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

private:
    ElementReference _parent = ElementReference::None;
};

using ChildComponent = Parented<BaseComponent>;

}  // namespace Korvel::Core::Components
