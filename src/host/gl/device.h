#pragma once

#include "host/gl/mesh_store.h"
#include "host/gl/render_stats.h"
#include "host/gl/shaders.h"
#include "host/gl/texture_store.h"

namespace Korvel::Host::Gl {

/// What all painters share: the things kept on the graphics device, and the count of the work sent to it.
struct Device {
    /// Draws from the bound vertex array.
    void Draw(IndexRange indices, std::size_t instances = 1);
    /// Runs the shader in use on every pixel.
    void FillViewport();

    Shaders shaders;
    MeshStore meshes;
    TextureStore textures;
    RenderStats stats;
    VertexArrayName noVertices;
};

/// Tells the bound vertex array where a shader input lies within the elements of the buffer at `binding`.
void DescribeFloats(GLuint location, GLuint binding, int count, std::size_t offset);
void DescribeColor32(GLuint location, GLuint binding, std::size_t offset);

}  // namespace Korvel::Host::Gl
