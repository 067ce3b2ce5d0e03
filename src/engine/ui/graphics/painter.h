#pragma once

#include <span>
#include <vector>

#include "engine/render/draw_list.h"

namespace Korvel::UI {

/// Takes shapes in an element's own space to a draw list: placed, tinted and clipped by what the element's ancestors
/// asked for. Clipping is done on the triangles, so it holds under rotation and in the world alike.
class Painter {
public:
    /// Undoes, when it ends, what was set on the painter during its life.
    class Scope;

    /// `pixelSize` is how much of the list's space one pixel covers; edges are smoothed over that width.
    Painter(DrawList& list, SortKey sort, float pixelSize, bool depthTest = true);

    void Transform(const Matrix4x4& local) { _state.matrix = _state.matrix * local; }
    void Tint(Color color) { _state.tint *= color; }
    void Fade(float opacity) { _state.tint.a *= Math::Clamp01(opacity); }
    /// Drains the colour from what follows; pictures keep theirs.
    void Desaturate() { _state.grey = true; }
    /// Keeps only the side that `inward` points to of the line through `point`.
    void Clip(Vector2 point, Vector2 inward);
    void Clip(const Rect& area);

    bool IsTransparent() const { return _state.tint.a <= 0; }
    /// Whether the area lies wholly beyond one clipping line.
    bool IsClippedAway(const Rect& area) const;
    /// One pixel, in the present space.
    float PixelSize() const;

    /// Four vertices for each quad, in order round it.
    void Quads(TriangleStyle style, std::span<const DrawVertex> vertices);

private:
    struct State {
        Matrix4x4 matrix;
        Color tint;
        bool grey = false;
    };

    Color32 Shade(Color color) const;
    void AddClipped(std::span<const DrawVertex> quad);

    DrawList& _list;
    SortKey _sort;
    float _pixelSize;
    bool _depthTest;
    State _state;
    std::vector<Plane> _clips;       ///< In the list's space.
    std::vector<DrawVertex> _quads;  ///< Scratch.
};

class Painter::Scope {
public:
    explicit Scope(Painter& painter) : _painter(painter), _state(painter._state), _clipCount(painter._clips.size()) {}
    ~Scope() {
        _painter._state = _state;
        _painter._clips.resize(_clipCount);
    }
    Scope(const Scope&) = delete;
    Scope& operator=(const Scope&) = delete;

private:
    Painter& _painter;
    State _state;
    std::size_t _clipCount;
};

/// Appends the quad that shows the `uv` part of a texture on `area`.
void AppendQuad(std::vector<DrawVertex>& vertices, const Rect& area, const Rect& uv, Color32 bottom, Color32 top);

}  // namespace Korvel::UI
