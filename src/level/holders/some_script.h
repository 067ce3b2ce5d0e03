#pragma once

#include "engine/scene/behaviour.h"
#include "level/holders/data.h"

namespace Korvel {

/// Shows how game code reads a value kept in a data asset: it logs the whole number it names when it starts.
class SomeScript final : public Behaviour {
public:
    static void Describe(Fields<SomeScript>& fields) { fields.Add("someData", &SomeScript::someData); }

    DataRef someData;

protected:
    void OnStart() override;
};

}  // namespace Korvel
