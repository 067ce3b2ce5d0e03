#pragma once

#include <functional>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/fields/type_info.h"
#include "engine/core/ordered_map.h"
#include "engine/scene/component.h"
#include "foundation/containers/exposed_list.h"

namespace Korvel::Platformer::PropertyModifier {

/// One float member of a component that modifiers scale, with its value before any of them.
class Property {
public:
    Property() = default;
    Property(Ref<Component> target, std::function<float&(Component&)> member)
        : target(std::move(target)), _member(std::move(member)) {}

    /// The float field called `name` in `T`'s field table; absent when there is none.
    template <std::derived_from<Component> T>
    static std::optional<Property> Named(const Ref<T>& target, std::string_view name) {
        const Field* field = FindFloatField(TypeOf<T>(), name);
        if (!field) return std::nullopt;
        return Property(target, [field](Component& component) -> float& {
            return *static_cast<float*>(field->In(static_cast<void*>(&dynamic_cast<T&>(component))));
        });
    }

    /// Nothing, once the target is gone.
    float Get() const;
    void Set(float value) const;
    void UpdateOriginal() { _originalValue = Get(); }
    float OriginalValue() const { return _originalValue; }

    Ref<Component> target;

private:
    static const Field* FindFloatField(const TypeInfo& type, std::string_view name);

    float _originalValue = 0;
    std::function<float&(Component&)> _member;
};

/// Names the members that its modifiers change, and groups them.
class IModifierDescription {
public:
    virtual ~IModifierDescription() = default;
    virtual std::vector<Property> FindMethods(const Ref<Component>& target) = 0;
};

struct Modifier {
    float duration = 0;  ///< Seconds.
    float amount = 1;    ///< The factor.
};

/// Timed factors on members of a character's components. When one runs out, every member goes back to its base value
/// and the factors still running are applied again.
class ModifierManager {
public:
    struct ModifierEffect {
        float endTime = 0;  ///< Physics time.
        float amount = 1;
    };
    struct ModifierData {
        std::vector<Property> properties;
        ExposedList<ModifierEffect> modifiers;
    };
    struct NearestModifier {
        float nextTime = Math::Infinity;
        Ref<IModifierDescription> nextModifier;
        int nextIndex = 0;
    };

    void Ensure();
    /// Puts every member back to its base value and forgets the modifiers.
    void Reset();
    /// `Ensure` must have run.
    void AddModifier(const Ref<Component>& owner, const Ref<IModifierDescription>& description, Modifier modifier);
    /// Lets at most one modifier run out; the character calls it first in each physics step.
    void Update();

private:
    void RestoreValues();
    void ApplyModifiers();
    void FindNearest();

    NearestModifier _nearest;
    std::unique_ptr<OrderedMap<Ref<IModifierDescription>, ModifierData>> _modifiers;
};

}  // namespace Korvel::Platformer::PropertyModifier
