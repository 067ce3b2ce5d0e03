#pragma once

#include <string>
#include <vector>

#include "engine/assets/asset.h"
#include "engine/core/math/scalar.h"
#include "foundation/containers/auto_indexed_map.h"
#include "frame/forward.h"

namespace Korvel::HyperCasualSetup {

/// Something that can be bought, owned, equipped, upgraded or counted.
struct CatalogueItem {
    static void Describe(Fields<CatalogueItem>& fields);

    /// The price of going up from `currentLevel`; one too large for an `int` gives the largest.
    int GetCost(int currentLevel) const;
    float GetValueSafe(int index, float defaultValue = 0) const;
    int GetIntValueSafe(int index, int defaultValue = 0) const;

    /// The content at `index` as a `T`; for a template, `T` may be `SceneObject` or a component on its root. Absent
    /// when there is no such content.
    template <class T>
    Ref<T> TryGetContent(int index) const {
        return index >= 0 && index < std::ssize(contents) ? AssetAs<T>(contents[index]) : nullptr;
    }
    template <class T>
    Ref<T> GetComponentFromContent(int index) const {
        return TryGetContent<T>(index);
    }

    std::string ToString() const;

    std::string name;
    Ref<Sprite> sprite;
    int cost = 0;
    float costIncreaseForLevel = 0;
    float geometricCostIncreaseForLevel = 0;  ///< A factor for each level; 0 is none.
    std::vector<Ref<Object>> contents;
    std::vector<float> values;  ///< One for each of the set's value labels.
    int defaultLevel = 0;       ///< The quantity on a new save; in a set that isn't stackable, 1 makes it owned.
    float costMax = Math::Infinity;
};

/// The address of one item. Sets count as the same when their names are. In text: `["items/gems", 0]`.
struct ItemPath {
    static void Describe(Fields<ItemPath>& fields);

    /// Throws when the set has no such item.
    const CatalogueItem& GetItem() const;
    bool Stackable() const;

    bool operator==(const ItemPath& other) const;
    std::size_t Hash() const;

    Ref<ItemSet> set;
    int id = 0;
};

/// Items by stable id. The progress files the player's share of them under the set's name.
class ItemSet : public Asset {
public:
    using Item = CatalogueItem;
    using Map = AutoIndexedMap<Item>;
    using ItemPath = HyperCasualSetup::ItemPath;
    using PathEqualityComparer = std::equal_to<ItemPath>;

    /// An arbitrary order, for sorted containers.
    struct PathComparer {
        bool operator()(const ItemPath& a, const ItemPath& b) const { return a.Hash() < b.Hash(); }
    };

    static void Describe(Fields<ItemSet>& fields);

    /// Null when none is equipped, or the set no longer has it.
    const Item* GetEquippedItem(const AGameContext& context) const;
    const Item* GetEquippedItem(const AGameContext& context, int& index) const;

    int defaultItem = -1;  ///< Owned and equipped on a new save.
    Map items;
    std::vector<std::string> valueLabels;
    bool stackable = false;  ///< Its items are counted instead of owned.
    std::string tag;         ///< Free for game code.
};

}  // namespace Korvel::HyperCasualSetup

template <>
struct std::hash<Korvel::HyperCasualSetup::ItemPath> {
    std::size_t operator()(const Korvel::HyperCasualSetup::ItemPath& path) const { return path.Hash(); }
};
