#pragma once

#include <memory>
#include <typeindex>
#include <unordered_map>

#include "components/platforms/platform_component_data.h"
#include "engine/assets/asset.h"
#include "engine/render/material.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/behaviour.h"
#include "foundation/containers/auto_indexed_map.h"

namespace Korvel::Core::Components {

class GridInfo;
struct DecorationNode;
class VisualSet;

/// The drawn piece of one decoration index of a tile map.
class IPieceRenderer {
public:
    virtual ~IPieceRenderer() = default;
    virtual Ref<Transform> GetTransform() const = 0;
};

/// Draws the cells of one decoration index of a tile map.
class IPieceVisualizer {
public:
    virtual ~IPieceVisualizer() = default;
    virtual Ref<IPieceRenderer> Visualize(const GridInfo& grid, Vector3 offset, int decorIndex, bool final,
                                          Transform& parent) = 0;
    virtual void UpdateVisuals(IPieceRenderer& renderer, const GridInfo& grid, int decorIndex) = 0;
    virtual bool SupportCollider() const = 0;
    virtual void UpdateCollider(IPieceRenderer& renderer) = 0;
};

/// What a decoration node was drawn as.
class IDecorationRenderer {
public:
    virtual ~IDecorationRenderer() = default;
    virtual Ref<Transform> GetTransform() const = 0;
};

/// A visual that draws itself.
class IVisual {
public:
    virtual ~IVisual() = default;
    virtual Ref<IDecorationRenderer> Visualize(const DecorationNode& node, bool final, Transform& parent) = 0;
    virtual void UpdateVisualization(Ref<IDecorationRenderer>& renderer, const DecorationNode& node) = 0;
};

/// Draws the visuals of one type.
class IAdapter {
public:
    virtual ~IAdapter() = default;
    virtual Ref<IDecorationRenderer> Visualize(const VisualSet* set, Object& visual, const DecorationNode& node,
                                               bool final, Transform& parent) = 0;
    virtual void UpdateVisualization(const VisualSet* set, Ref<IDecorationRenderer>& renderer, Object& visual,
                                     const DecorationNode& node, Transform& parent) = 0;
};

/// One entry of a visual set: a sprite, or an object that draws itself.
struct Visual {
    static void Describe(Fields<Visual>& fields);

    /// Drawn by itself, by the adapter of its type, or else as the error sprite.
    Ref<IDecorationRenderer> Visualize(const VisualSet* set, const DecorationNode& node, bool final,
                                       Transform& parent) const;
    void UpdateVisualization(const VisualSet* set, Ref<IDecorationRenderer>& renderer, const DecorationNode& node,
                             Transform& parent) const;
    std::string ToString() const;

    /// The magenta sprite that stands for anything missing; made again once destroyed.
    static Visual NullVisual();
    static std::shared_ptr<Sprite> CreateNullSprite(int size);

    bool operator==(const Visual&) const = default;

    Ref<Object> _reference;
};

/// Visuals and materials under stable ids.
class VisualSet final : public Asset {
public:
    /// Adapters by the exact type of the visuals they draw.
    class AutoAdapter {
    public:
        /// False when the type has one already.
        bool RegisterAdapter(std::type_index type, std::shared_ptr<IAdapter> adapter);
        IAdapter* GetAdapter(std::type_index type) const;

    private:
        std::unordered_map<std::type_index, std::shared_ptr<IAdapter>> _adapters;
    };

    static void Describe(Fields<VisualSet>& fields);

    /// The world's adapters, with sprites drawn by sprite renderers.
    static AutoAdapter& EnsureAdapter();
    Ref<Material> GetMaterial(int index) const;

    AutoIndexedMap<Visual> visuals;
    AutoIndexedMap<Ref<Material>> materials;

protected:
    void OnLoaded() override { EnsureAdapter(); }
};

/// The visualizers of a level's tile maps and platforms and its decorations' visual sets, under stable ids.
class DecorationSet final : public Asset, public IPolygonVisualizerSet {
public:
    struct VisualizerReference {
        static void Describe(Fields<VisualizerReference>& fields);
        bool operator==(const VisualizerReference&) const = default;
        std::string ToString() const;

        Ref<Object> _reference;
    };

    static void Describe(Fields<DecorationSet>& fields);

    Ref<VisualSet> GetVisualSet(int setId) const;
    Ref<IPieceVisualizer> GetPieceVisualizer(int index) const;
    Ref<IPolygonVisualizer> GetPolygonVisualizer(int index) const override;

    AutoIndexedMap<VisualizerReference> _tileSets;
    AutoIndexedMap<VisualizerReference> _polygonVisualizers;
    AutoIndexedMap<Ref<VisualSet>> _visualSets;
};

/// Stands for the sprite renderer that a node was drawn with.
class SpriteRendererAdapter final : public Behaviour, public IDecorationRenderer {
public:
    static void Describe(Fields<SpriteRendererAdapter>& fields);
    Ref<Transform> GetTransform() const override { return &Component::GetTransform(); }

    Ref<SpriteRenderer> spriteRenderer;
};

/// Draws sprites with sprite renderers.
class SpriteAdapter final : public Asset, public IAdapter {
public:
    Ref<IDecorationRenderer> Visualize(const VisualSet* set, Object& visual, const DecorationNode& node, bool final,
                                       Transform& parent) override;
    void UpdateVisualization(const VisualSet* set, Ref<IDecorationRenderer>& renderer, Object& visual,
                             const DecorationNode& node, Transform& parent) override;

private:
    static void Apply(SpriteRenderer& renderer, const VisualSet* set, Sprite& sprite, const DecorationNode& node);
};

}  // namespace Korvel::Core::Components
