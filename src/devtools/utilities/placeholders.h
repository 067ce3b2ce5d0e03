#pragma once

#include <vector>

#include "engine/assets/asset.h"
#include "level/model/component_extension.h"

// Types that exist for tools and for later use; nothing in the game uses them.

namespace Korvel {

/// A data asset that an editor tool asks which content it can repair, and then to repair it.
class ComponentFix : public Asset {
public:
    virtual void ShowFixables() = 0;
    virtual void DoFix() = 0;
};

/// An extension for objects that give money, whose start does nothing yet.
class MoneyIncrementModule final : public Component, public Core::Components::IComponentExtension {
public:
    void Start(const InitArgs& /*args*/) override {}
};

class X {
public:
    static void Describe(Fields<X>& fields) { fields.Add("attributes", &X::attributes); }

    std::vector<float> attributes;
};

}  // namespace Korvel

namespace DataManager {

/// Marks a data class for the tool that lists data.
struct ManageableDataAttribute {};

}  // namespace DataManager
