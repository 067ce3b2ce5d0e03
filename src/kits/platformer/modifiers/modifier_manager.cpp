/*
 * Scales float members of components for a limited time and puts them back afterwards. Each
 * description has one entry with its members, their base values and its running modifiers, and a
 * live value is the base times the factors on it. Removing a modifier restores the bases, takes it
 * out and applies the rest again. Ensure must run before AddModifier, while Update and Reset also
 * work without a map.
 */
#include "kits/platformer/modifiers/modifier_manager.h"

#include "engine/core/time.h"

namespace Korvel::Platformer::PropertyModifier {

const Field* Property::FindFloatField(const TypeInfo& type, std::string_view name) {
    const auto* record = std::get_if<RecordType>(&type.shape);
    const Field* field = record ? record->Find(name) : nullptr;
    // Null stands alike for a type that is no record, a missing field and, below, a field that
    // isn't a float.
    if (!field) return nullptr;
    const auto* number = std::get_if<NumberType>(&field->type().shape);
    return number && *number == NumberType::Float ? field : nullptr;
}

float Property::Get() const {
    return target ? _member(*target) : 0.0f;
}

void Property::Set(float value) const {
    if (target) _member(*target) = value;
}

void ModifierManager::Ensure() {
    if (!_modifiers) _modifiers = std::make_unique<OrderedMap<Ref<IModifierDescription>, ModifierData>>();
}

void ModifierManager::Reset() {
    if (_modifiers) {
        // The base values live in the entries, so they must be written back before the map is
        // cleared.
        RestoreValues();
        _modifiers->Clear();
    }
    _nearest = {};
}

void ModifierManager::AddModifier(const Ref<Component>& owner, const Ref<IModifierDescription>& description,
                                  Modifier modifier) {
    ModifierData* entry = _modifiers->Find(description);
    if (!entry) {
        // Taking the base values with every factor removed keeps them true for members that several descriptions share.
        RestoreValues();
        ModifierData added{.properties = description->FindMethods(owner)};
        // If another description has halved a speed of 6 to 3, the base read here is still 6.
        for (Property& property : added.properties) property.UpdateOriginal();
        ApplyModifiers();
        entry = &_modifiers->Add(description, std::move(added));
    }
    const float end = Time::FixedNow() + modifier.duration;
    // The count before the Add below is the index that the new modifier gets.
    if (end < _nearest.nextTime) _nearest = {end, description, entry->modifiers.Count()};
    entry->modifiers.Add({end, modifier.amount});
    for (const Property& property : entry->properties) property.Set(property.Get() * modifier.amount);
}

void ModifierManager::Update() {
    if (!_modifiers || _nearest.nextTime > Time::FixedNow()) return;
    RestoreValues();
    if (ModifierData* expired = _modifiers->Find(_nearest.nextModifier);
        expired && _nearest.nextIndex < expired->modifiers.Count()) {
        // Takes out one modifier per call; another that has also ended goes on the next one.
        // Removal can change the indices, so FindNearest has to search again.
        expired->modifiers.RemoveFast(_nearest.nextIndex);
    }
    ApplyModifiers();
    FindNearest();
}

void ModifierManager::RestoreValues() {
    for (auto& [description, entry] : *_modifiers) {
        // Overwrites what is there, so a value that other code wrote to the member in the meantime
        // is lost.
        for (const Property& property : entry.properties) property.Set(property.OriginalValue());
    }
}

void ModifierManager::ApplyModifiers() {
    for (auto& [description, entry] : *_modifiers) {
        for (const Property& property : entry.properties) {
            // Starts from the live value so that descriptions sharing a member all count. The
            // bases must have been restored first, or the factors would apply twice: 6 at 0.5
            // would end at 1.5, not 3.
            float value = property.Get();
            for (const ModifierEffect& effect : entry.modifiers.Span()) value *= effect.amount;
            property.Set(value);
        }
    }
}

void ModifierManager::FindNearest() {
    _nearest = {};
    // Descriptions without members are counted too, so that their modifiers run out as well.
    for (auto& [description, entry] : *_modifiers) {
        for (int index = 0; index < entry.modifiers.Count(); ++index) {
            if (entry.modifiers[index].endTime < _nearest.nextTime) {
                _nearest = {entry.modifiers[index].endTime, description, index};
            }
        }
    }
}

}  // namespace Korvel::Platformer::PropertyModifier
