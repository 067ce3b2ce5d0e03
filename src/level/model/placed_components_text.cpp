/*
 * Turns hand-written components into encoded level data, with ids counted from 0 in writing order.
 * The constructor flattens groups into one list of entries; Names, Places and Encode each walk
 * that list in order, so an index means the same component in all three. Encode gathers the names
 * before it reads a component, so one component can refer to another written after it.
 */
#include "level/model/placed_components_text.h"

#include <fmt/format.h>

#include "engine/assets/asset_store.h"
#include "level/model/piece.h"

namespace Korvel::Core {
namespace {

constexpr std::string_view BoundaryName = "outside";
constexpr std::string_view GroupKey = "each";

/// One definition of each kind, shared by every piece of the world.
class Definitions {
public:
    /// Absent when no definition is registered under that name.
    Ref<ComponentDefinition> Find(const std::string& name) {
        const ClassInfo* type = AssetStore::Current().Types().Find(name);
        if (!type) return {};
        const auto [entry, isNew] = _byClass.try_emplace(type);
        // A class that isn't a ComponentDefinition leaves a null entry, so its name counts as
        // absent and ReadKind goes on to the next.
        if (isNew) entry->second = std::dynamic_pointer_cast<ComponentDefinition>(type->create());
        return entry->second;
    }

private:
    std::unordered_map<const ClassInfo*, std::shared_ptr<ComponentDefinition>> _byClass;
};

Ref<ComponentDefinition> ReadKind(const TextNode& text) {
    // "Door" is looked up as "DoorComponent" first and then as "Door".
    for (const std::string& name : {text.String() + "Component", text.String()}) {
        if (Ref<ComponentDefinition> definition = World::Get<Definitions>().Find(name)) return definition;
    }
    // Fail must not return, as there is no definition to give back.
    text.Fail(fmt::format("there is no kind of level component \"{}\"", text.String()));
}

}  // namespace

PlacedComponentsText::PlacedComponentsText(const TextNode& text) {
    for (const TextNode& item : text.Items()) {
        // A group takes no id of its own: a gate, a group of two and a door get the ids 0, then 1
        // and 2, then 3. An empty group adds nothing.
        if (const std::optional<TextNode> group = item.Find(GroupKey)) {
            for (const TextNode& member : group->Items()) {
                _entries.push_back({member.Key(), member.Place(), item, member});
            }
        } else {
            _entries.push_back({item.Key(), item.Place(), item});
        }
    }
}

std::vector<std::string> PlacedComponentsText::Places() const {
    std::vector<std::string> places;
    places.reserve(_entries.size());
    for (const Entry& entry : _entries) places.push_back(entry.place);
    return places;
}

ComponentNames PlacedComponentsText::Names() const {
    ComponentNames names;
    // The boundary goes in first, so a component that is also called "outside" is refused as a
    // duplicate.
    names.Add(std::string(BoundaryName), Piece::InnerConnections::ID);
    for (int id = 0; const Entry& entry : _entries) {
        if (!entry.name.empty() && !names.Add(entry.name, id)) {
            entry.own.value_or(entry.shared).Fail("this name is taken");
        }
        // Unnamed entries use up an id too, which keeps ids in step with the list.
        ++id;
    }
    return names;
}

std::vector<LevelComponentData> PlacedComponentsText::Encode() const {
    ComponentNames names = Names();
    std::vector<LevelComponentData> placed;
    placed.reserve(_entries.size());
    for (const Entry& entry : _entries) placed.push_back(Encode(entry, names));
    return placed;
}

LevelComponentData PlacedComponentsText::Encode(const Entry& entry, ComponentNames& names) {
    // "kind" stands in for "type" where the component has a field of that name.
    const std::string_view kindKey = entry.shared.Find("kind") ? "kind" : "type";
    const Ref<ComponentDefinition> definition = ReadKind(entry.shared[kindKey]);
    const TypeInfo& type = definition->DataType().type();
    const std::shared_ptr<Object> object = definition->DataType().create();
    auto& component = dynamic_cast<BaseComponent&>(*object);
    void* const record = ClassInfo::RecordOf(component);

    // Shared fields are read first so that a member's own fields can replace them. The kind and
    // the group list are named here because they aren't fields of the component.
    entry.shared.Within(names).ReadFields(type, record, {kindKey, GroupKey});
    // A member written as an array gives just its position.
    if (entry.own && entry.own->IsArray()) {
        entry.own->Read(component.position);
    } else if (entry.own) {
        entry.own->Within(names).ReadFields(type, record);
    }

    // Decoding runs the `AfterRead` hooks, so what they reject is reported now, at its place in the text.
    LevelComponentData placed(definition, component);
    entry.own.value_or(entry.shared).Blame([&] { placed.GetObject(); });
    return placed;
}

}  // namespace Korvel::Core
