#pragma once

#include <string>
#include <typeinfo>
#include <vector>

#include "engine/core/math/scalar.h"
#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

enum class ListOutputMode {
    Single,    ///< Every element goes out on the `Element` output.
    Multiple,  ///< Element i goes out on output i.
};

/// Holds a list of values, and sends the one asked for.
template <class T>
class ListData final : public WiredComponent {
public:
    /// Any other input sends the element of its own number.
    enum Input { GetCount = -11, SendAtIndex = -10 };
    enum Output { Element = -10 };
    using OutputMode = ListOutputMode;

    static void Describe(Fields<ListData>& fields) {
        fields.template Base<BaseComponent>()
            .Add("keyArray", &ListData::keyArray)
            .Add("outputMode", &ListData::outputMode)
            .Add("connections", &ListData::_connections);
    }

    void Start(const InitArgs&) override {}

    Value HandleInput(ILogicComponent*, int index, const Value& input) override {
        if (index == GetCount) return static_cast<float>(Count());
        Send(index == SendAtIndex ? Math::ToInt(input.As<float>()) : index);
        return {};
    }

    int Count() const { return static_cast<int>(keyArray.size()); }
    static const std::type_info& WorkType() { return typeid(T); }

    std::vector<T> keyArray;
    OutputMode outputMode = OutputMode::Single;

private:
    void Send(int index) {
        if (index < 0 || index >= Count()) return;
        if (outputMode == OutputMode::Single) Fire(Element, keyArray[index]);
        if (outputMode == OutputMode::Multiple) Fire(index, keyArray[index]);
    }
};

template <class T>
using BaseListComponent = ComponentDefinitionOf<ListData<T>>;
using NumberListComponent = BaseListComponent<float>;
using Vector3ListComponent = BaseListComponent<Vector3>;
using ColorListComponent = BaseListComponent<Color>;
using StringListComponent = BaseListComponent<std::string>;

}  // namespace Korvel::Core::Components
