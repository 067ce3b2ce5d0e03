#pragma once

#include <array>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace Korvel {

inline constexpr int AllLayers = -1;

/// The mask that holds only `layer`.
constexpr int LayerBit(int layer) {
    return static_cast<int>(1u << (layer & 31));
}

/// Which layers meet which, for collisions and triggers, in 2D and 3D alike. At first every layer meets every layer.
class PhysicsLayers {
public:
    static void SetMeeting(int first, int second, bool meet);
    static bool Meet(int first, int second) { return (MaskOf(first) & LayerBit(second)) != 0; }
    /// The layers that `layer` meets.
    static int MaskOf(int layer);

private:
    std::array<int, 32> _ignored{};
};

/// Keeps pairs of layers apart while it is enabled.
class LayerSeparation final : public Component {
public:
    static void Describe(Fields<LayerSeparation>& fields);

    std::vector<Vector2Int> pairs;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Korvel
