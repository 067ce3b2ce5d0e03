#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/math/ear_clipping.h"

namespace Korvel {

/// Fills a simple polygon with clockwise triangles (y up). Its lists are reused from one polygon to the next.
class Triangulator {
public:
    enum class Mode {
        Simple,                      ///< Ear clipping; the outline may run either way.
        GenerateMidpoints,           ///< Cuts a clockwise outline into convex pieces and fans each round its centre.
        GenerateConnectedMidpoints,  ///< The same, with a point in the middle of each cut.
    };

    /// An added point that lies on the edge from `p1` to `p2`, so that vertex data can be blended for it.
    struct ExtraEdgeDetails {
        int index = 0;
        int p1 = 0;
        int p2 = 0;
        float lerp = 0;
    };

    class TriangulatorWithMidPoints;

    /// The one that the whole world shares.
    static Triangulator& Instance();
    static Triangulator New() { return {}; }

    /// The outline, for the caller to fill.
    std::vector<Vector2>& Points() { return _points; }
    /// The points that the last triangulation added; their indices follow the outline's.
    const std::vector<Vector2>& ExtraPoints() const { return _extraPoints; }
    const std::vector<ExtraEdgeDetails>& ExtraEdges() const { return _extraEdges; }

    /// Three indices for each triangle, valid until the next triangulation. Empties `Points`.
    const std::vector<int>& Triangulate(Mode mode);
    const std::vector<int>& Triangulate(std::span<const Vector2> values);
    /// Like `Triangulate`, but leaves the outline and the added points in `Points`.
    const std::vector<int>& TriangulateDirect(Mode mode);

    /// Of `Points`; positive when they run counter-clockwise.
    float Area() const;
    /// Whether corner `v`, between `u` and `w`, is an ear of the outline made of the first `n` `corners`.
    bool Snip(int u, int v, int w, int n, std::span<const int> corners) const;
    /// Whether a corner of a clockwise outline is reflex, given the ways from it to its previous and next point.
    static bool IsConcav(Vector2 d1_2, Vector2 d3_2) { return d1_2.y * d3_2.x > d1_2.x * d3_2.y; }
    /// Links each point to the next, and the last to the first.
    void InitLinkListFromPoints();

private:
    std::vector<Vector2> _points;
    std::vector<Vector2> _extraPoints;
    std::vector<ExtraEdgeDetails> _extraEdges;
    std::vector<int> _linkedList;  ///< For each point, the next on the outline being cut.
    std::vector<int> _indices;
    EarClipper _earClipper;
};

/// One run of the midpoint modes. A piece of the polygon is the loop of links through one of its points.
class Triangulator::TriangulatorWithMidPoints {
public:
    TriangulatorWithMidPoints(Triangulator& triangulator, bool connectMidPoints)
        : _owner(triangulator), _connectMidPoints(connectMidPoints) {}

    void Triangulate();
    void TriangulateRecursive(int listHead, int depth);

    /// Points into the polygon from a reflex corner.
    static Vector2 CalculateBisector(Vector2 d1_2, Vector2 d3_2);
    /// Adds a point where the bisector of `corner` first meets the outline, and returns its index; -1 if it never does.
    int FindPointAccross(int corner, Vector2 bisector);

    /// Of the piece through `start`; positive when it runs clockwise.
    float CalculateArea(int start) const;
    Vector2 CalculateCenterOfMass(int start) const;

private:
    /// A piece that is still not convex after this many cuts is left unfilled.
    static constexpr int MaxDepth = 30;

    void Split(int corner, int across, int depth);
    void Fan(int listHead);
    int AddPoint(Vector2 position, int next);
    std::vector<Vector2> Outline(int start) const;

    Vector2 At(int point) const { return _owner._points[point]; }
    int Next(int point) const { return _owner._linkedList[point]; }
    void Link(int point, int next) { _owner._linkedList[point] = next; }

    Triangulator& _owner;
    bool _connectMidPoints;
};

}  // namespace Korvel
