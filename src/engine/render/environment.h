#pragma once

#include "engine/render/atmosphere.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// Gives the world its atmosphere whenever it is enabled.
class Environment final : public Component {
public:
    static void Describe(Fields<Environment>& fields);

    Atmosphere atmosphere;

protected:
    void OnEnable() override;
};

}  // namespace Korvel
