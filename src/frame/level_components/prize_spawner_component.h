#pragma once

#include "foundation/reuse/reusable_reference.h"
#include "frame/items/prize_data.h"
#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel {
class SpriteRenderer;
}

namespace Korvel::HyperCasualSetup {

/// Shows a prize drawn from a pool, and credits it when it is collected.
class PrizeSpawnerComponentData final : public Core::WiredComponent, public Core::IChild {
public:
    /// Any other input collects too.
    enum Input { Collect = 0, Show = 1 };

    static void Describe(Fields<PrizeSpawnerComponentData>& fields);

    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
    Ref<Transform> PrefabReference() const override;

    ElementReference Parent() const override { return _parent; }
    void SetParent(ElementReference parent) override { _parent = parent; }

    /// Shows the prize, unless that has been done.
    void InitializeVisual(const Ref<Transform>& parent);
    /// False before the prize is shown, and once it has been collected.
    bool TryCollect();

    Ref<SpriteRenderer> visualRes;  ///< A bare sprite stands in when there is none.
    Ref<Sprite> customIcon;         ///< For a prize with no icon of its own.
    float visualScale = 1;
    std::vector<PrizeData> prizePool;
    bool updateHudWhenCollected = false;
    bool autoSpawn = true;
    ReusableReference collectEffect;

private:
    const PrizeData* SelectedPrize() const { return _selectedPrize < 0 ? nullptr : &prizePool.at(_selectedPrize); }
    void UpdateVisual();
    void Credit(const PrizeData& prize) const;

    ElementReference _parent = ElementReference::None;
    Ref<SpriteRenderer> _visual;
    Ref<Transform> _parentTR;
    bool _collected = false;
    int _selectedPrize = -1;
};
using PrizeSpawnerComponent = Core::ComponentDefinitionOf<PrizeSpawnerComponentData>;

}  // namespace Korvel::HyperCasualSetup
