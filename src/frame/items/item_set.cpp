/*
 * Prices and describes catalogue items, and gives item paths their identity. An ItemPath finds its
 * item through its set, but equality and hash use the set's name and the id, so that paths made
 * from separate instances of one set still match. ItemSet finds the equipped item by asking the
 * player's progress for an id and looking that up in its own items.
 */
#include "frame/items/item_set.h"

#include "engine/render/sprite.h"
#include "frame/context/a_game_context.h"

namespace Korvel::HyperCasualSetup {
namespace {

std::string_view SetName(const ItemPath& path) {
    // A path without a set gets an empty name, so that comparing and hashing need no set.
    return path.set ? path.set->Name() : std::string_view();
}

}  // namespace

void CatalogueItem::Describe(Fields<CatalogueItem>& fields) {
    fields.Add("name", &CatalogueItem::name)
        .Add("sprite", &CatalogueItem::sprite)
        .Add("cost", &CatalogueItem::cost)
        .Add("costIncreaseForLevel", &CatalogueItem::costIncreaseForLevel)
        .Add("geometricCostIncreaseForLevel", &CatalogueItem::geometricCostIncreaseForLevel)
        .Add("contents", &CatalogueItem::contents)
        .Add("values", &CatalogueItem::values)
        .Add("defaultLevel", &CatalogueItem::defaultLevel)
        .Add("costMax", &CatalogueItem::costMax);
}

int CatalogueItem::GetCost(int currentLevel) const {
    const auto level = static_cast<float>(currentLevel);
    // The linear increase comes first and is then multiplied: cost 100, increase 10 and factor 2
    // at level 3 give (100 + 30) * 8 = 1040.
    float price = static_cast<float>(cost) + costIncreaseForLevel * level;
    // A factor of 0 has to be skipped, as its power would make every level above 0 free.
    if (geometricCostIncreaseForLevel != 0) price *= std::pow(geometricCostIncreaseForLevel, level);
    // The cap is applied before rounding; its default of infinity leaves the price as it is.
    return Math::RoundToInt(std::min(price, costMax));
}

float CatalogueItem::GetValueSafe(int index, float defaultValue) const {
    return index >= 0 && index < std::ssize(values) ? values[index] : defaultValue;
}

int CatalogueItem::GetIntValueSafe(int index, int defaultValue) const {
    // Doesn't go through GetValueSafe, as a large default could be rounded on its way through a
    // float.
    return index >= 0 && index < std::ssize(values) ? Math::ToInt(values[index]) : defaultValue;
}

// Takes the first that is there: the name, the sprite's name, then the name of the first content
// as an asset or as a component.
std::string CatalogueItem::ToString() const {
    if (!name.empty()) return name;
    if (sprite) return sprite->Name();
    if (const Ref<Asset> asset = TryGetContent<Asset>(0)) return asset->Name();
    if (const Ref<Component> component = TryGetContent<Component>(0)) return component->Name();
    return "null";
}

void ItemPath::Describe(Fields<ItemPath>& fields) {
    fields.Add("set", &ItemPath::set).Add("id", &ItemPath::id).ReadWith([](ItemPath& path, const TextNode& text) {
        text.ReadTuple(path);
    });
}

const CatalogueItem& ItemPath::GetItem() const {
    // The path must have a set, here and in Stackable.
    return set->items[id];
}

bool ItemPath::Stackable() const {
    return set->stackable;
}

bool ItemPath::operator==(const ItemPath& other) const {
    // Must use the same parts as Hash: equal paths have to hash alike, or unordered containers
    // would miss them.
    return id == other.id && SetName(*this) == SetName(other);
}

std::size_t ItemPath::Hash() const {
    return static_cast<std::size_t>(id) + 23 * std::hash<std::string_view>()(SetName(*this));
}

void ItemSet::Describe(Fields<ItemSet>& fields) {
    fields.Add("defaultItem", &ItemSet::defaultItem)
        .Add("items", &ItemSet::items)
        .Add("valueLabels", &ItemSet::valueLabels)
        .Add("stackable", &ItemSet::stackable)
        .Add("tag", &ItemSet::tag);
}

const CatalogueItem* ItemSet::GetEquippedItem(const AGameContext& context) const {
    int index = 0;
    return GetEquippedItem(context, index);
}

const CatalogueItem* ItemSet::GetEquippedItem(const AGameContext& context, int& index) const {
    // `index` receives the id from the progress even when the set has no such item and the result
    // is null.
    index = context.GameProgressValue().GetItemSet(*this).EquippedItem();
    return items.TryGetElement(index);
}

}  // namespace Korvel::HyperCasualSetup
