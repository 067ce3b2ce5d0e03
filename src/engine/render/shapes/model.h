#pragma once

#include "engine/render/mesh_data.h"

namespace Korvel {

class TextNode;

namespace Shapes {

/// Builds the mesh that `text` describes in the language of docs/reference/models.md.
MeshData ReadModel(const TextNode& text);

}  // namespace Shapes
}  // namespace Korvel
