/*
 * Draws a ribbon behind a moving object from a queue of timed points. Each advance adds or moves
 * the newest point, trims the old end by age and then updates the listing, so that cameras look at
 * the trail only while it emits or still has points. Drawing makes a pair of vertices from each
 * point, with width and colour taken from its age.
 */
#include "engine/render/particles/trail_renderer.h"

#include "engine/core/fields/fields.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

void TrailRenderer::Describe(Fields<TrailRenderer>& fields) {
    fields.Base<Renderer>()
        .Add("time", &TrailRenderer::time)
        .Add("width", &TrailRenderer::width)
        .Add("minDistance", &TrailRenderer::minDistance)
        .Add("widthOverLife", &TrailRenderer::widthOverLife)
        .Add("colorOverLife", &TrailRenderer::colorOverLife)
        .Add("blend", &TrailRenderer::blend)
        .Add("_emitting", &TrailRenderer::_emitting)
        .ReadWith(&ReadText<TrailRenderer>);
}

void TrailRenderer::SetEmitting(bool emitting) {
    _emitting = emitting;
    // Closing the stroke leaves the next point unjoined, so no ribbon spans the gap between where
    // emission stopped and where it starts again.
    if (!emitting) _strokeOpen = false;
    UpdateListing();
}

void TrailRenderer::Clear() {
    _points.clear();
    _strokeOpen = false;
    UpdateListing();
}

void TrailRenderer::OnEnable() {
    // The base version would list the trail even with emission off and no points.
    UpdateListing();
}

void TrailRenderer::OnDisable() {
    Clear();
    Renderer::OnDisable();
}

bool TrailRenderer::Advance() {
    if (_emitting) FollowObject();
    TrimTail();
    UpdateListing();
    return IsInUse();
}

void TrailRenderer::FollowObject() {
    const Point head{GetTransform().Position(), Time::Now(), _strokeOpen && !_points.empty()};
    _strokeOpen = true;
    // The newest point moves with the object until it is far enough from the one before. With
    // `minDistance` 0.1 and a fixed point at 0, a newest point at 0.08 gives way to the head at
    // 0.12; on the next advance 0.12 stays and the head goes in after it.
    const bool lastIsTooClose = head.joined && _points.size() > 1 && _points.back().joined &&
                                Vector3::Distance(_points.back().position, _points.end()[-2].position) < minDistance;
    if (lastIsTooClose) _points.pop_back();
    _points.push_back(head);
}

// The oldest point slides towards the next, so that the ribbon shortens evenly and not a piece at a time.
void TrailRenderer::TrimTail() {
    const float oldestAllowed = Time::Now() - time;
    while (!_points.empty() && _points.front().birthTime < oldestAllowed) {
        Point& tail = _points.front();
        // With `time` 0.3 at second 1.0 the limit is 0.7: a tail born at 0.6, joined to a point
        // born at 0.8, slides halfway and takes 0.7 as its birth time, which ends the loop.
        // Without a joined point younger than the limit, the tail is dropped.
        if (_points.size() > 1 && _points[1].joined && _points[1].birthTime > oldestAllowed) {
            const float share = Math::InverseLerp(tail.birthTime, _points[1].birthTime, oldestAllowed);
            tail = {Vector3::Lerp(tail.position, _points[1].position, share), oldestAllowed};
        } else {
            _points.pop_front();
        }
    }
}

void TrailRenderer::UpdateListing() {
    SetListed(IsInUse());
    if (IsInUse()) Wake();
}

float TrailRenderer::LifeOf(const Point& point) const {
    return Math::InverseLerp(0, time, Time::Now() - point.birthTime);
}

float TrailRenderer::WidthAt(float life) const {
    return width * (widthOverLife ? widthOverLife->Evaluate(life) : 1 - life);
}

Bounds TrailRenderer::WorldBounds() const {
    Bounds bounds{_points.empty() ? GetTransform().Position() : _points.front().position, {}};
    for (const Point& point : _points) bounds.Encapsulate({point.position, Vector3::One() * WidthAt(LifeOf(point))});
    return bounds;
}

void TrailRenderer::Draw(DrawList& list, const Camera& camera) {
    const Vector3 eye = camera.GetTransform().Position();
    const Ref<Material> material = GetMaterial();
    const Color tint = material ? color * material->color : color;
    const int count = static_cast<int>(_points.size());

    std::vector<DrawVertex> vertices;
    std::vector<int> indices;
    for (int i = 0; i < count; ++i) {
        const Point& point = _points[i];
        // Across a break the point stands in for its neighbour, so the ends of a stroke take their
        // direction from one side.
        const int before = i > 0 && point.joined ? i - 1 : i;
        const int after = i + 1 < count && _points[i + 1].joined ? i + 1 : i;
        const Vector3 along = _points[after].position - _points[before].position;
        const float life = LifeOf(point);
        const Vector3 side = Vector3::Cross(along, point.position - eye).Normalized() * (WidthAt(life) / 2);
        const Color32 shade(tint *
                            (colorOverLife ? colorOverLife->Evaluate(life) : Color::White().WithAlpha(1 - life)));

        // Even a lone point adds two vertices, because the indices rely on point i owning 2i and
        // 2i + 1. Point 1 joined to point 0 gives the triangles 0, 1, 2 and 2, 1, 3.
        vertices.push_back({point.position - side, {life, 0}, shade});
        vertices.push_back({point.position + side, {life, 1}, shade});
        if (before < i) indices.insert(indices.end(), {2 * i - 2, 2 * i - 1, 2 * i, 2 * i, 2 * i - 1, 2 * i + 1});
    }
    if (indices.empty()) return;

    TriangleStyle style = material ? TriangleStyle::Of(*material) : TriangleStyle();
    style.blend = blend;
    list.AddTriangles(style, vertices, indices, {}, {sortingOrder, WorldBounds().center});
}

}  // namespace Korvel
