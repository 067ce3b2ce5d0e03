/*
 * Lists each field of a material under the name that `Fields` knows it by. The strings stand apart
 * from the C++ names, so renaming a member leaves its key alone, and a new member needs an entry
 * here.
 */
#include "engine/render/material.h"

#include "engine/core/fields/fields.h"
#include "engine/render/texture.h"

namespace Korvel {

void Material::Describe(Fields<Material>& fields) {
    fields.Add("color", &Material::color)
        .Add("texture", &Material::texture)
        .Add("textureScale", &Material::textureScale)
        .Add("textureOffset", &Material::textureOffset)
        .Add("lit", &Material::lit)
        .Add("emission", &Material::emission)
        .Add("specular", &Material::specular)
        .Add("smoothness", &Material::smoothness)
        .Add("rim", &Material::rim)
        .Add("blend", &Material::blend)
        .Add("doubleSided", &Material::doubleSided)
        .Add("depthTest", &Material::depthTest)
        .Add("fog", &Material::fog);
}

}  // namespace Korvel
