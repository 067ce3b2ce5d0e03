/*
 * Reads a piece from text, where components are known by name, and later gives the place of a
 * component id for use in messages.
 */
#include "level/model/piece.h"

#include <fmt/format.h>

#include "level/model/placed_components_text.h"

namespace Korvel::Core {

void Piece::LevelComponentMap::Describe(Fields<LevelComponentMap>& fields) {
    // The names in the text stand for ids 0, 1, 2 in writing order, so the map is emptied and then
    // filled in that same order.
    fields.Base<AutoIndexedMap>().ReadWith([](LevelComponentMap& map, const TextNode& text) {
        map.Clear();
        for (LevelComponentData& placed : PlacedComponentsText(text).Encode()) map.AddElement(std::move(placed));
    });
}

void Piece::InnerConnections::Describe(Fields<InnerConnections>& fields) {
    fields.Base<BaseComponent>().Add("piece", &InnerConnections::piece);
}

void Piece::Describe(Fields<Piece>& fields) {
    fields.Add("_components", &Piece::_components).Add("_connections", &Piece::_connections).ReadWith(ReadNamed);
}

std::string Piece::DescribeComponent(int id) const {
    const std::string file = Path().empty() ? Name() : Path() + ".json";
    // With three places known, id 2 gives its place and id 3 becomes "component 3".
    const bool placed = id >= 0 && id < std::ssize(_componentPlaces);
    return fmt::format("{}: {}", file, placed ? _componentPlaces[id] : fmt::format("component {}", id));
}

std::vector<std::string> Piece::ReadWithNames(const TextNode& text, const TypeInfo& type, void* piece) {
    const std::optional<TextNode> components = text.Find("components");
    const std::optional<PlacedComponentsText> placed =
        components ? std::optional(PlacedComponentsText(*components)) : std::nullopt;
    // Names are gathered before any field is read, since a connection may refer to any component
    // by name.
    ComponentNames names = placed ? placed->Names() : ComponentNames();
    text.Within(names).ReadFields(type, piece);
    return placed ? placed->Places() : std::vector<std::string>();
}

}  // namespace Korvel::Core
