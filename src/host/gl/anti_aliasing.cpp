#include "host/gl/anti_aliasing.h"

#include <string_view>
#include <thread>

#include <GLES3/gl31.h>

namespace Korvel::Host {

AntiAliasing AffordableAntiAliasing() {
    const std::string_view device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    const bool slow = device.starts_with("llvmpipe") && std::thread::hardware_concurrency() < 8;
    return slow ? AntiAliasing::EdgeFilter : AntiAliasing::Multisample;
}

}  // namespace Korvel::Host
