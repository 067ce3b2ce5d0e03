#pragma once

#include <string>
#include <unordered_map>

#include "engine/render/texture.h"
#include "host/gl/gl_object.h"

namespace Korvel::Host::Gl {

/// The graphics device's copies of textures, made on first use. All have their alpha multiplied in.
class TextureStore {
public:
    /// Binds the up-to-date copy to the active texture unit, and returns its name.
    GLuint Bind(Texture& texture);
    /// Frees the copies of destroyed textures. Those of files stay, since a later level will load them again.
    void Sweep();

private:
    struct Copy {
        TextureName name;
        Vector2Int size;
        int version = -1;
        bool hasMipmaps = false;
    };

    static void Refresh(Copy& copy, const Texture& texture);

    std::unordered_map<Ref<Texture>, Copy> _ofTextures;
    std::unordered_map<std::string, Copy> _ofFiles;
};

}  // namespace Korvel::Host::Gl
