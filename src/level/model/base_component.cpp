/*
 * Gives level components their default behaviour and their way to send signals. `Join` stores the
 * piece's component map, and `Fire` passes it to the wiring, which looks up its targets there.
 */
#include "level/model/base_component.h"

namespace Korvel::Core {

void BaseComponent::Describe(Fields<BaseComponent>& fields) {
    fields.Add("position", &BaseComponent::position);
}

Value BaseComponent::HandleInput(ILogicComponent* /*sender*/, int /*index*/, const Value& /*input*/) {
    return this;
}

void BaseComponent::Join(Ref<LevelPlayer> player, std::shared_ptr<ComponentMap> piece) {
    _levelPlayer = std::move(player);
    _siblings = std::move(piece);
}

const ComponentMap& BaseComponent::Siblings() const {
    if (!_siblings) throw InvalidOperation("The component has not joined a level.");
    return *_siblings;
}

Value BaseComponent::Fire(int output, const Value& value) {
    const LogicConnections* connections = Connections();
    // Comes before `Siblings`, so a component with nothing wired can fire without having joined a
    // level.
    if (!connections || connections->List().empty()) return {};
    return connections->InvokeSimple(this, output, value, Siblings());
}

}  // namespace Korvel::Core
