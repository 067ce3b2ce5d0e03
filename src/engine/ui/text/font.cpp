/*
 * Reads one font file through FreeType and turns its characters into advances and straight-edged
 * outlines, measured in ems. `Font` asks its `Face` to load a glyph, and `OutlineTracer` walks the
 * loaded contours at once, because the next load overwrites the same slot. Advances are kept after
 * the first request, while outlines are traced anew on each call.
 */
#include "engine/ui/text/font.h"

#include <utility>

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_OUTLINE_H

#include "engine/core/error.h"

namespace Korvel::UI {
namespace {

/// Collects FreeType's lines and curves as straight edges.
class OutlineTracer {
public:
    explicit OutlineTracer(float unitsPerEm) : _unitsPerEm(unitsPerEm) {}

    // Meant for one call per tracer, as it moves the collected edges out. FreeType ends each
    // contour with a line back to its start, so the edges form closed loops, which the winding
    // count in the glyph atlas relies on.
    GlyphOutline Trace(FT_Outline& source) {
        using Point = const FT_Vector*;
        // The `shift` and `delta` members are left at zero, so points arrive in plain font units.
        const FT_Outline_Funcs steps{.move_to = [](Point to, void* self) { return Of(self).MoveTo(to); },
                                     .line_to = [](Point to, void* self) { return Of(self).CurveTo({to}); },
                                     .conic_to =
                                         [](Point a, Point to, void* self) {
                                             return Of(self).CurveTo({a, to});
                                         },
                                     .cubic_to =
                                         [](Point a, Point b, Point to, void* self) {
                                             return Of(self).CurveTo({a, b, to});
                                         }};
        FT_Outline_Decompose(&source, &steps, this);

        FT_BBox box;
        // The control box also encloses the curves' control points, so it may be larger than the
        // drawn shape but never cuts it.
        FT_Outline_Get_CBox(&source, &box);
        return {std::move(_edges), Rect::FromMinMax(ToEms({box.xMin, box.yMin}), ToEms({box.xMax, box.yMax}))};
    }

private:
    // In ems.
    static constexpr float CurveEdgeLength = 0.04f;

    static OutlineTracer& Of(void* self) { return *static_cast<OutlineTracer*>(self); }

    // De Casteljau's method: neighbours are blended until one point is left. At t = 0.5, the
    // values 0, 4, 8 become 2, 6 and then 4. It works in place, hence the copy of `controls`.
    static Vector2 PointOnCurve(std::vector<Vector2> controls, float t) {
        for (; controls.size() > 1; controls.pop_back()) {
            for (std::size_t i = 0; i + 1 < controls.size(); ++i) {
                controls[i] = Vector2::LerpUnclamped(controls[i], controls[i + 1], t);
            }
        }
        return controls.front();
    }

    Vector2 ToEms(FT_Vector point) const { return Vector2(point.x, point.y) / _unitsPerEm; }

    int MoveTo(const FT_Vector* point) {
        _pen = ToEms(*point);
        // Zero tells FreeType to go on; any other value would stop the walk.
        return 0;
    }

    int CurveTo(std::initializer_list<const FT_Vector*> points) {
        std::vector<Vector2> controls{_pen};
        for (const FT_Vector* point : points) controls.push_back(ToEms(*point));

        const float length = Vector2::Distance(_pen, controls.back());
        // A line stays one edge. A curve gets at least two, so that one with close ends keeps some
        // of its bulge. A chord of 0.1 em gives 0.1 / 0.04 = 2.5, so three edges.
        const int count = points.size() == 1 ? 1 : std::max(2, Math::CeilToInt(length / CurveEdgeLength));
        for (int step = 1; step <= count; ++step) {
            // The last step takes the end point itself, so rounding leaves no gap before the next
            // segment.
            const Vector2 next = step == count ? controls.back() : PointOnCurve(controls, float(step) / count);
            _edges.push_back({std::exchange(_pen, next), next});
        }
        return 0;
    }

    float _unitsPerEm;
    Vector2 _pen;
    std::vector<GlyphOutline::Edge> _edges;
};

}  // namespace

class Font::Face {
public:
    Face() {
        if (FT_Init_FreeType(&_library) == 0 && FT_New_Face(_library, KORVEL_FONT_FILE, 0, &_face) == 0) return;
        // The destructor doesn't run when a constructor throws, so the library is released here.
        FT_Done_FreeType(_library);
        throw AssetError(KORVEL_FONT_FILE ": the font can't be read");
    }
    // Closing the library also frees the faces opened from it, so `_face` needs no call of its
    // own.
    ~Face() { FT_Done_FreeType(_library); }
    Face(const Face&) = delete;
    Face& operator=(const Face&) = delete;

    float UnitsPerEm() const { return _face->units_per_EM; }

    bool Has(char32_t character) const { return FT_Get_Char_Index(_face, character) != 0; }

    /// Null for a damaged or missing glyph. Valid until the next call.
    FT_GlyphSlot Load(char32_t character) {
        if (!Has(character)) return nullptr;
        // Unscaled loading needs no pixel size and gives font units, which callers divide by
        // `UnitsPerEm()`.
        return FT_Load_Char(_face, character, FT_LOAD_NO_SCALE) == 0 ? _face->glyph : nullptr;
    }

private:
    FT_Library _library = nullptr;
    FT_Face _face = nullptr;
};

Font::Font() : _face(std::make_unique<Face>()) {}
// Defined here because `unique_ptr` needs the complete `Face` to delete it.
Font::~Font() = default;

bool Font::Has(char32_t character) const {
    return _face->Has(character);
}

// A character that can't be loaded is stored with an advance of 0, so it isn't tried again.
float Font::Advance(char32_t character) {
    const auto [entry, isNew] = _advances.try_emplace(character, 0.0f);
    if (isNew) {
        if (FT_GlyphSlot glyph = _face->Load(character))
            entry->second = glyph->metrics.horiAdvance / _face->UnitsPerEm();
    }
    return entry->second;
}

GlyphOutline Font::Outline(char32_t character) {
    FT_GlyphSlot glyph = _face->Load(character);
    return glyph ? OutlineTracer(_face->UnitsPerEm()).Trace(glyph->outline) : GlyphOutline();
}

}  // namespace Korvel::UI
