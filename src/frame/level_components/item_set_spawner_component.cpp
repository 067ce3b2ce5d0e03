/*
 * Places a copy of the equipped item's first content under the level's parent when the component
 * starts. The equipped item is looked up only then, so equipping another one later leaves the
 * placed copy as it is.
 */
#include "frame/level_components/item_set_spawner_component.h"

#include "frame/context/a_game_context.h"
#include "frame/items/item_set.h"
#include "frame/levels/base_level_player.h"

namespace Korvel::HyperCasualSetup {

void ItemSetSpawnerComponentData::Describe(Fields<ItemSetSpawnerComponentData>& fields) {
    fields.Base<PrefabSpawnerBaseData>().Add("set", &ItemSetSpawnerComponentData::set);
}

void ItemSetSpawnerComponentData::Start(const InitArgs& args) {
    const Ref<Transform> original = EquippedTemplate();
    if (!original) return;
    _instance = Instantiate(original, {.parent = args.parentTr});
    _instance->SetLocalPosition(position);
    _instance->SetLocalRotation(_rotation);
    // Position and rotation replace those of the copy, while the template's own scale is kept as a
    // factor.
    _instance->SetLocalScale(Vector3::Scale(original->LocalScale(), _scale));
}

Ref<Transform> ItemSetSpawnerComponentData::EquippedTemplate() const {
    const ItemSet::Item* item = set->GetEquippedItem(*BaseLevelPlayer::Of(*this).Context());
    const Ref<Component> content = item ? item->TryGetContent<Component>(0) : nullptr;
    // Null when no item is equipped or it has no such content; Start then places nothing.
    return content ? &content->GetTransform() : nullptr;
}

}  // namespace Korvel::HyperCasualSetup
