/*
 * Sends draw calls to OpenGL and adds each one, with its triangles, to the stats that the painters
 * share. The describing functions write into whichever vertex array is bound, so the caller binds
 * its own first.
 */
#include "host/gl/device.h"

namespace Korvel::Host::Gl {
namespace {

void Describe(GLuint location, GLuint binding, int count, GLenum type, std::size_t offset) {
    glEnableVertexAttribArray(location);
    // Types other than float are normalised, so a colour byte of 255 reaches the shader as 1.0.
    glVertexAttribFormat(location, count, type, type != GL_FLOAT, static_cast<GLuint>(offset));
    glVertexAttribBinding(location, binding);
}

}  // namespace

void Device::Draw(IndexRange indices, std::size_t instances) {
    glDrawElementsInstanced(GL_TRIANGLES, static_cast<GLsizei>(indices.count), GL_UNSIGNED_INT,
                            // NOLINTNEXTLINE(performance-no-int-to-ptr): OpenGL takes the offset as a pointer.
                            reinterpret_cast<const void*>(indices.first * sizeof(GLuint)),
                            static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    // 36 indices in 10 instances count as 12 * 10 = 120 triangles.
    stats.triangles += static_cast<int>(indices.count / 3 * instances);
}

void Device::FillViewport() {
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    // The shader places the three corners by gl_VertexID, so no attributes are needed. Depth state
    // stays as the caller left it.
    glBindVertexArray(noVertices);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    ++stats.drawCalls;
    ++stats.triangles;
}

void DescribeFloats(GLuint location, GLuint binding, int count, std::size_t offset) {
    Describe(location, binding, count, GL_FLOAT, offset);
}

void DescribeColor32(GLuint location, GLuint binding, std::size_t offset) {
    Describe(location, binding, 4, GL_UNSIGNED_BYTE, offset);
}

}  // namespace Korvel::Host::Gl
