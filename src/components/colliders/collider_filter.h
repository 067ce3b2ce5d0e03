#pragma once

#include "engine/physics/physics_layers.h"
#include "engine/physics/physics_material.h"

namespace Korvel {
class ColliderBase;
}

namespace Korvel::Core {
class Level;
}

namespace Korvel::Core::Components {

/// Which colliders a collider component hears of, and how often it reports them.
class ColliderFilter {
public:
    enum class FilterMode { AcceptCollider = 0, AcceptTrigger = 1, AcceptAny = 2 };
    /// `OneTime` reports the first enter and the first exit; `CumulativeEnterExit` the first entrant and the last
    /// leaver.
    enum class Activation { None = 0, OneTime = 1, CumulativeEnterExit = 2 };

    bool Accepts(bool trigger) const;
    /// True when the layer is left out of `layerMask`.
    bool Masks(int objectLayer) const { return (layerMask & LayerBit(objectLayer)) == 0; }
    /// Gives a collider without a layer of its own the level's layer for triggers.
    void EnsureLayer(Level& level);

    int layer = -1;             ///< Of the collider's object; -1 takes the level's.
    int layerMask = AllLayers;  ///< The layers of the colliders that are heard of.
    FilterMode mode = FilterMode::AcceptCollider;
    Activation activation = Activation::None;

protected:
    /// By its trigger flag and its object's layer.
    bool Admits(const ColliderBase& other) const;
    /// Counts an entrant for `CumulativeEnterExit`; true for the first.
    bool CountIn() { return _itemCount++ == 0; }
    /// True for the last leaver. A leaver that was never counted is ignored.
    bool CountOut();

    int _itemCount = 0;  ///< Accepted colliders inside.
};

}  // namespace Korvel::Core::Components
