/*
 * Builds the box from nested rings of vertices, starting with an invisible one outside the edge
 * and joining each to the next with a band of quads. The innermost is filled with strips, and
 * everything goes to the painter in one call. The rings have equal vertex counts, so two can be
 * joined index by index.
 */
#include "engine/ui/graphics/rounded_box.h"

#include "engine/ui/graphics/painter.h"

namespace Korvel::UI {
namespace {

/// A closed line of vertices, counter-clockwise from the right end of the top right corner.
using Ring = std::vector<DrawVertex>;

Ring RingOf(const RoundedBox& box, int cornerSteps, float inset, Color bottom, Color top) {
    // An inset past the middle stops at zero instead of turning the ring inside out.
    const Vector2 half = Vector2::Max(box.area.Size() / 2 - Vector2(inset, inset), {});
    const float radius = Math::Clamp(box.radius - inset, 0, std::min(half.x, half.y));
    const Vector2 toCornerCenter = half - Vector2(radius, radius);

    Ring ring;
    ring.reserve(4 * (cornerSteps + 1));
    float quarters = 0;
    for (const Vector2 side : {Vector2(1, 1), Vector2(-1, 1), Vector2(-1, -1), Vector2(1, -1)}) {
        for (int step = 0; step <= cornerSteps; ++step) {
            const float angle = (quarters + static_cast<float>(step) / cornerSteps) * Math::Pi / 2;
            const Vector2 point =
                box.area.Center() + toCornerCenter * side + Vector2(std::cos(angle), std::sin(angle)) * radius;
            const float height = Math::InverseLerp(box.area.YMin(), box.area.YMax(), point.y);
            ring.push_back({Vector3(point), {}, Color32(Color::Lerp(bottom, top, height))});
        }
        ++quarters;
    }
    return ring;
}

void AppendBand(std::vector<DrawVertex>& quads, const Ring& outer, const Ring& inner) {
    for (std::size_t i = 0; i < outer.size(); ++i) {
        const std::size_t next = (i + 1) % outer.size();
        quads.insert(quads.end(), {outer[i], outer[next], inner[next], inner[i]});
    }
}

/// Fills the ring with level strips, each between two vertices and their mirror images.
void AppendInside(std::vector<DrawVertex>& quads, const Ring& ring) {
    // With `cornerSteps` 1 there are 8 vertices: the left side goes down through 2, 3, 4, 5 and
    // the right through 1, 0, 7, 6, which makes three strips.
    const std::size_t count = ring.size();
    const auto right = [&](std::size_t row) { return ring[(count + count / 4 - 1 - row) % count]; };
    const auto left = [&](std::size_t row) { return ring[count / 4 + row]; };
    for (std::size_t row = 0; row + 1 < count / 2; ++row) {
        quads.insert(quads.end(), {left(row), right(row), right(row + 1), left(row + 1)});
    }
}

}  // namespace

void RoundedBox::Paint(Painter& painter) const {
    if (!(area.width > 0 && area.height > 0)) return;
    const float pixel = painter.PixelSize();
    const float fade = std::max(blur, pixel);
    const float cornerPixels = (std::min({radius, area.width / 2, area.height / 2}) + fade) / pixel;
    // A radius of 16 with fade and pixel at 1 gives 1.2 times the root of 17, about 4.95, so 5
    // steps.
    const int cornerSteps = Math::Clamp(Math::CeilToInt(std::sqrt(cornerPixels) * 1.2f), 1, 16);

    const bool hasBorder = borderWidth > 0;
    const Color edgeBottom = hasBorder ? borderColor : bottom;
    const Color edgeTop = hasBorder ? borderColor : top;

    std::vector<DrawVertex> quads;
    // Half the fade lies outside, which centres it on the box's edge. Just the alpha drops to 0,
    // so the fade doesn't pass through another colour.
    Ring ring = RingOf(*this, cornerSteps, -fade / 2, edgeBottom.WithAlpha(0), edgeTop.WithAlpha(0));
    const auto bandTo = [&](float inset, Color innerBottom, Color innerTop) {
        Ring inner = RingOf(*this, cornerSteps, inset, innerBottom, innerTop);
        AppendBand(quads, ring, inner);
        ring = std::move(inner);
    };
    if (blur > 0) {
        // Eased at both ends, as a straight ramp shows its two edges.
        for (const float t : {0.25f, 0.75f}) {
            const Color part(1, 1, 1, Math::SmoothStep(0, 1, t));
            bandTo((t - 0.5f) * fade, edgeBottom * part, edgeTop * part);
        }
    }
    bandTo(fade / 2, edgeBottom, edgeTop);
    if (hasBorder) {
        // Without blur, a border of 3 and a pixel of 1 put these two rings at 2.5 and 3.5, so the
        // border turns into the fill over one pixel.
        bandTo(std::max(borderWidth - pixel / 2, fade / 2), borderColor, borderColor);
        bandTo(borderWidth + pixel / 2, bottom, top);
    }
    AppendInside(quads, ring);
    painter.Quads({}, quads);
}

}  // namespace Korvel::UI
