/*
 * Ties the sky, ambient, fog and shadow settings to the text names they are described under. Those
 * names are separate strings, so a renamed member keeps its old name in text until the string
 * changes too.
 */
#include "engine/render/atmosphere.h"

#include "engine/core/fields/fields.h"

namespace Korvel {

void Atmosphere::Describe(Fields<Atmosphere>& fields) {
    fields.Add("skyTop", &Atmosphere::skyTop)
        .Add("skyHorizon", &Atmosphere::skyHorizon)
        .Add("skyBottom", &Atmosphere::skyBottom)
        .Add("skySpread", &Atmosphere::skySpread)
        .Add("ambientAbove", &Atmosphere::ambientAbove)
        .Add("ambientBelow", &Atmosphere::ambientBelow)
        .Add("fog", &Atmosphere::fog)
        .Add("fogStart", &Atmosphere::fogStart)
        .Add("fogEnd", &Atmosphere::fogEnd)
        .Add("shadowDistance", &Atmosphere::shadowDistance);
}

}  // namespace Korvel
