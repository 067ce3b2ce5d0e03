/*
 * Ties scene objects to the components that made them by a two-part key, kept both in a map and in
 * the object's name. GetObject goes from key to object through the map, while GetKey goes back by
 * parsing the name alone, so renaming a registered object breaks the way back.
 */
#include "level/player/level_state_manager.h"

#include <charconv>

#include <fmt/format.h>

namespace Korvel::Core {
namespace {

/// Nothing but digits: no sign, no space.
std::optional<int> ParseDigits(std::string_view digits) {
    int number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // from_chars accepts a leading minus, hence the separate test. "12a" stops short of the end,
    // and empty text or a number too large for int is an error; all of these give nothing.
    const bool whole = error == std::errc() && end == digits.data() + digits.size() && !digits.starts_with('-');
    return whole ? std::optional(number) : std::nullopt;
}

}  // namespace

std::string LevelStateManager::Key::ToString() const {
    return fmt::format("Key({},{})", owner, id);
}

void LevelStateManager::RegisterObject(int owner, int id, SceneObject& object) {
    const Key key{owner, id};
    // Throws before the rename, so a refused object keeps its name.
    if (!_objects.try_emplace(key, object).second) throw std::invalid_argument(key.ToString() + " is taken.");
    object.SetName(fmt::format("{}.{}", owner, id));
}

Ref<SceneObject> LevelStateManager::GetObject(Key key) const {
    if (key.owner < 0) return {};
    const auto found = _objects.find(key);
    if (found == _objects.end()) throw std::out_of_range(key.ToString() + " was never registered.");
    return found->second;
}

LevelStateManager::Key LevelStateManager::GetKey(const SceneObject& object) {
    const std::string_view name = object.Name();
    const std::size_t dot = name.find('.');
    if (dot == std::string_view::npos) return {};
    const std::optional<int> owner = ParseDigits(name.substr(0, dot));
    // "3.12" gives Key{3, 12}. In "3.1.2" the part after the first dot is "1.2", which isn't all
    // digits, so the key is invalid.
    const std::optional<int> id = ParseDigits(name.substr(dot + 1));
    return owner && id ? Key{*owner, *id} : Key{};
}

LevelStateManager::Key LevelStateManager::GetKey(const Ref<Component>& component) {
    return component ? GetKey(component->GetSceneObject()) : Key{};
}

}  // namespace Korvel::Core
