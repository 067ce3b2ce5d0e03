/*
 * Runs a piece nested in another. `Load` gets the inner components, and `Start` adds a listener
 * that stands for the outside and then initialises them. Input from outside follows the inner
 * piece's connections, while input to the listener follows this component's own connections to its
 * siblings. Without loaded components `Start` does nothing and input gets an empty answer.
 */
#include "level/stock/piece_component.h"

#include "level/model/piece.h"
#include "level/player/level_player.h"

namespace Korvel::Core {

void PieceComponentData::Describe(Fields<PieceComponentData>& fields) {
    fields.Base<WiredComponent>()
        .Add("piece", &PieceComponentData::piece)
        .Add("rotation", &PieceComponentData::rotation);
}

void PieceComponentData::Load(const LoadArgs& args) {
    _components = args.levelPlayer->LoadComponents(args.operationGroup, piece);
}

void PieceComponentData::Start(const InitArgs& args) {
    if (!_components) return;
    _listener = std::make_shared<InputListener>(*this);
    // Added before the components are initialised, so that the outside is already in the map by
    // then.
    _components->Add(Piece::InnerConnections::ID, _listener);
    args.player->InitComponents(piece, position, rotation, _components);
}

Value PieceComponentData::HandleInput(ILogicComponent* sender, int index, const Value& input) {
    return _components ? piece->Connections().InvokeSimple(sender, index, input, *_components) : Value();
}

Value PieceComponentData::InputListener::HandleInput(ILogicComponent* sender, int index, const Value& input) {
    return Connections()->InvokeSimple(sender, index, input, _owner->Siblings());
}

LogicConnections::InvokeEnumerator PieceComponentData::InputListener::Invoke(ILogicComponent* sender, int index,
                                                                             Value input) {
    return Connections()->Invoke(sender, index, std::move(input), _owner->Siblings());
}

}  // namespace Korvel::Core
