#pragma once

#include "level/model/component_definition.h"
#include "level/model/component_roles.h"

namespace Korvel::Core {

class Piece;

/// Places a whole piece inside another. Its inputs reach the inner components by the piece's own connections, and what
/// they send to `Piece::InnerConnections::ID` leaves by its output of the same number.
class PieceComponentData final : public WiredComponent, public IRotationOwner {
public:
    /// Stands for the outside among the inner components.
    class InputListener final : public BaseComponent {
    public:
        explicit InputListener(PieceComponentData& owner) : _owner(owner) {}

        void Start(const InitArgs& /*args*/) override {}
        LogicConnections* Connections() override { return _owner->Connections(); }
        void SetConnections(const LogicConnections& connections) override { _owner->SetConnections(connections); }
        Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;
        LogicConnections::InvokeEnumerator Invoke(ILogicComponent* sender, int index, Value input);

    private:
        Ref<PieceComponentData> _owner;
    };

    static void Describe(Fields<PieceComponentData>& fields);

    void Load(const LoadArgs& args) override;
    void Start(const InitArgs& args) override;
    Value HandleInput(ILogicComponent* sender, int index, const Value& input) override;

    Quaternion Rotation() const override { return rotation; }
    void SetRotation(Quaternion newRotation) override { rotation = newRotation; }

    Ref<Piece> piece;
    Quaternion rotation;

private:
    std::shared_ptr<ComponentMap> _components;  ///< Those of the inner piece; null without one.
    std::shared_ptr<InputListener> _listener;
};
using PieceComponent = ComponentDefinitionOf<PieceComponentData>;

}  // namespace Korvel::Core
