#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::Samples {

/// Widens the strip that draws the elastic band on its object: the band builds it at the strip's default width of 0,
/// which shows nothing.
class BandWidth final : public Behaviour {
public:
    static void Describe(Fields<BandWidth>& fields);

    float width = 0.3f;

protected:
    void OnEnable() override;
};

}  // namespace Korvel::Samples
