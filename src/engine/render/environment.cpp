/*
 * Hands its atmosphere to the world's rendering on being enabled. Later edits to the field wait
 * for the next enabling, and disabling restores nothing.
 */
#include "engine/render/environment.h"

#include "engine/core/fields/fields.h"
#include "engine/core/world.h"
#include "engine/render/rendering.h"

namespace Korvel {

void Environment::Describe(Fields<Environment>& fields) {
    fields.Base<Component>().Add("atmosphere", &Environment::atmosphere);
}

void Environment::OnEnable() {
    World::Get<Rendering>().atmosphere = atmosphere;
}

}  // namespace Korvel
