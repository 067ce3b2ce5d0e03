#include "level/model/piece.h"

#include "level/model/placed_components_text.h"

namespace Korvel::Core {

void Piece::LevelComponentMap::Describe(Fields<LevelComponentMap>& fields) {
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

void Piece::ReadWithNames(const TextNode& text, const TypeInfo& type, void* piece) {
    const std::optional<TextNode> components = text.Find("components");
    ComponentNames names = components ? PlacedComponentsText(*components).Names() : ComponentNames();
    text.Within(names).ReadFields(type, piece);
}

}  // namespace Korvel::Core
