#pragma once

#include "geometry/meshes/line_renderer_plus.h"
#include "level/model/component_definition.h"

namespace Korvel::Core::Components {

/// Makes a physical rope from a line template, and hangs its ends on the bodies that its two outputs answer with.
class Rope2DComponentData final : public Wired<BaseComponent> {
public:
    enum Output { FirstEnd = 0, LastEnd = 1 };

    static void Describe(Fields<Rope2DComponentData>& fields);

    void Start(const InitArgs& args) override;

    const Ref<LineRendererPlus>& Instance() const { return _instance; }
    const std::vector<LineRendererPlus::PiecePhysics>& Bodies() const { return _bodies; }

    std::vector<Vector2> positions;  ///< The rope's points, local to it; fewer than two keep the template's shape.
    int layer = 0;                   ///< Of every piece.
    Ref<LineRendererPlus> lineRes;
    LineRendererPlus::PhysicalProperties physics;

private:
    void HangEnds(bool completed, const Value& data);
    void Hang(int output, const RigidBody2D& piece, Vector2 anchor);

    Ref<LineRendererPlus> _instance;
    std::vector<LineRendererPlus::PiecePhysics> _bodies;
};
using Rope2DComponent = ComponentDefinitionOf<Rope2DComponentData>;

}  // namespace Korvel::Core::Components
