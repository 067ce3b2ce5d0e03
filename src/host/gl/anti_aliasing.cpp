/*
 * Chooses by the renderer name of the GL context, which must be current; llvmpipe is Mesa's
 * software rasteriser.
 */
#include "host/gl/anti_aliasing.h"

#include <string_view>

#include <GLES3/gl31.h>

namespace Korvel::Host {

AntiAliasing AffordableAntiAliasing() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    return device.starts_with("llvmpipe") ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample;
}

}  // namespace Korvel::Host
