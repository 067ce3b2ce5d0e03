/*
 * Reads a tree of text entries into one mesh with blend shapes. `FormBuilder` walks the tree: for
 * each entry it reads the settings into a `Part`, makes a surface from a primitive, a mesh or
 * child entries, and lets the part finish it. `ReadModel` first builds the form without morphs,
 * which also collects the morph names, then rebuilds the whole model once for each name and stores
 * the differences. This relies on every form having its vertices in the same order.
 */
#include "engine/render/shapes/model.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/fields/text_node.h"
#include "engine/render/mesh.h"
#include "engine/render/shapes/part.h"

namespace Korvel::Shapes {
namespace {

using Kind = Primitive::Kind;

/// The key that names a primitive, and the form of its value.
struct PrimitiveKey {
    std::string_view name;
    Kind kind;
    int numbers;  ///< In its size, or in each position of its path.
    bool isPath = false;
};

constexpr PrimitiveKey PrimitiveKeys[] = {
    {"box", Kind::Box, 3},         {"sphere", Kind::Sphere, 3},     {"dome", Kind::Dome, 3},
    {"capsule", Kind::Capsule, 2}, {"cylinder", Kind::Cylinder, 2}, {"cone", Kind::Cone, 2},
    {"torus", Kind::Torus, 2},     {"star", Kind::Star, 2},         {"plane", Kind::Plane, 2},
    {"quad", Kind::Quad, 2},       {"lathe", Kind::Lathe, 2, true}, {"extrude", Kind::Extrude, 2, true},
    {"tube", Kind::Tube, 3, true},
};

const PrimitiveKey* FindPrimitiveKey(const TextNode& text) {
    // The table's order decides: the first key in it that the text has wins, wherever that key
    // stands in the text.
    const auto* key =
        std::ranges::find_if(PrimitiveKeys, [&](const auto& key) { return text.Find(key.name).has_value(); });
    return key == std::end(PrimitiveKeys) ? nullptr : key;
}

std::vector<Primitive::Point> ReadPath(const TextNode& text, int numbers) {
    std::vector<Primitive::Point> path;
    for (const TextNode& item : text.Items()) {
        const auto values = item.As<std::vector<float>>();
        const auto count = std::ssize(values);
        if (count != numbers && count != numbers + 1)
            item.Fail(fmt::format("expected {} or {} numbers", numbers, numbers + 1));

        Primitive::Point& point = path.emplace_back();
        for (int axis = 0; axis < numbers; ++axis) point.position[axis] = values[axis];
        // One number more than the position needs is the point's own setting: on a tube, 0 1 0 0.2
        // is a point at (0, 1, 0) with a thickness of 0.2.
        if (count > numbers) point.own = values.back();
    }
    return path;
}

/// Reads over `part`; `content` is the key that says what the part is made of.
void ReadSettings(const TextNode& text, std::string_view content, Part& part) {
    text.ReadFields(part, {content, "morph"});

    const PrimitiveKey* key = FindPrimitiveKey(text);
    // This is the way out for entries made of a mesh or of parts, and for morphs that leave the
    // primitive's size or path alone.
    if (!key) return;
    const TextNode value = text[key->name];
    part.kind = key->kind;
    if (key->isPath) {
        part.path = ReadPath(value, key->numbers);
    } else {
        // The unused z becomes 1 rather than 0, because `Primitive::Build` rejects any size that
        // isn't above 0.
        part.size = key->numbers == 3 ? value.As<Vector3>() : Vector3(value.As<Vector2>(), 1);
    }
}

/// What is white or in sub-mesh 0 stays open for the part that brings the mesh in.
Surface ToSurface(const MeshData& data) {
    Surface surface;
    for (int i = 0; i < data.VertexCount(); ++i) {
        Surface::Vertex& vertex = surface.vertices.emplace_back(Surface::Vertex{data.positions[i]});
        if (data.Has(data.normals)) vertex.normal = data.normals[i];
        if (data.Has(data.uvs)) vertex.uv = data.uvs[i];
        if (data.Has(data.colors) && data.colors[i] != Color::White()) vertex.color = data.colors[i];
    }
    for (int subMesh = 0; subMesh < std::ssize(data.subMeshes); ++subMesh) {
        const std::vector<int>& indices = data.subMeshes[subMesh];
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            surface.triangles.push_back({{indices[i], indices[i + 1], indices[i + 2]}});
            if (subMesh > 0) surface.triangles.back().subMesh = subMesh;
        }
    }
    return surface;
}

MeshData ToMeshData(const Surface& surface) {
    MeshData data;
    for (const Surface::Vertex& vertex : surface.vertices) {
        data.positions.push_back(vertex.position);
        data.normals.push_back(vertex.normal);
        data.uvs.push_back(vertex.uv);
        data.colors.push_back(vertex.color.value_or(Color::White()));
    }
    for (const auto& [corners, subMesh] : surface.triangles) {
        const auto index = static_cast<std::size_t>(subMesh.value_or(0));
        // Skipped numbers become empty sub-meshes: if the only triangles are in sub-mesh 2, lists
        // 0 and 1 exist but stay empty.
        if (index >= data.subMeshes.size()) data.subMeshes.resize(index + 1);
        data.subMeshes[index].insert(data.subMeshes[index].end(), std::begin(corners), std::end(corners));
    }
    return data;
}

/// Builds a model in one of its forms: as written, or with the changes of one morph.
class FormBuilder {
public:
    explicit FormBuilder(std::optional<std::string> morph = std::nullopt) : _morph(std::move(morph)) {}

    Surface Build(const TextNode& text, float inheritedDetail = 1) {
        const PrimitiveKey* primitive = FindPrimitiveKey(text);
        const std::string_view content = primitive ? primitive->name : text.Find("mesh") ? "mesh" : "parts";

        Part part;
        part.detail = inheritedDetail;
        ReadSettings(text, content, part);
        if (const std::optional<TextNode> morphs = text.Find("morph")) {
            for (const TextNode& changes : morphs->Items()) {
                // Names are gathered from every level of the tree, once each and in order of first
                // appearance. Entries that share a morph name therefore change together in one
                // blend shape.
                if (std::ranges::count(_morphsSeen, changes.Key()) == 0) _morphsSeen.push_back(changes.Key());
                // The changes are read over the settings already in `part`, so whatever the morph
                // doesn't mention keeps its written value. Without a morph to build, no key
                // matches.
                if (changes.Key() == _morph) ReadSettings(changes, content, part);
            }
        }

        Surface surface;
        // The exceptions thrown while building name a setting but not the entry it belongs to, so
        // the work runs under this entry's `Blame`.
        text.Blame([&] {
            if (primitive) {
                surface = part.Build();
            } else if (content == "mesh") {
                surface = ToSurface(text[content].As<Ref<Mesh>>()->Data());
            } else {
                // Children are finished before they are appended, so their own colours and
                // sub-meshes are already set when this part paints what is still open. They start
                // from this part's detail, including any change a morph made to it.
                for (const TextNode& child : text[content].Items()) surface.Append(Build(child, part.detail));
            }
            part.Finish(surface);
        });
        return surface;
    }

    const std::vector<std::string>& MorphsSeen() const { return _morphsSeen; }

private:
    std::optional<std::string> _morph;
    std::vector<std::string> _morphsSeen;
};

BlendShape ReadBlendShape(const TextNode& text, const std::string& name, const MeshData& base) {
    const Surface form = FormBuilder(name).Build(text);
    // Offsets pair vertices by index, so a morph may move them but not add or remove any. Changing
    // the `sides` of a sphere, for example, ends here.
    if (form.VertexCount() != base.VertexCount()) {
        text.Fail(fmt::format("the morph \"{}\" changes the number of vertices", name));
    }
    BlendShape shape{name};
    for (int i = 0; i < base.VertexCount(); ++i) {
        // Only positions and normals are compared, so a morph's changes to colours, uvs or
        // sub-meshes leave no trace in the result.
        shape.positionOffsets.push_back(form.vertices[i].position - base.positions[i]);
        shape.normalOffsets.push_back(form.vertices[i].normal - base.normals[i]);
    }
    return shape;
}

}  // namespace

MeshData ReadModel(const TextNode& text) {
    FormBuilder builder;
    MeshData data = ToMeshData(builder.Build(text));
    // The names are known only after the first `Build`, and `data` must already hold the base form
    // that the offsets are taken from.
    for (const std::string& morph : builder.MorphsSeen()) data.blendShapes.push_back(ReadBlendShape(text, morph, data));
    return data;
}

}  // namespace Korvel::Shapes
