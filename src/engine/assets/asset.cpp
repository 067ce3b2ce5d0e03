#include "engine/assets/asset.h"

#include "engine/assets/object_template.h"

namespace Korvel {

bool OfferAsset(Object& asset, FunctionRef<bool(Object&)> accept) {
    if (accept(asset)) return true;
    if (const auto* objectTemplate = dynamic_cast<ObjectTemplate*>(&asset)) {
        return objectTemplate->HasRoot() && OfferAsset(objectTemplate->Root(), accept);
    }
    const auto* object = dynamic_cast<SceneObject*>(&asset);
    if (!object) return false;
    // The transform comes last, so that a reference to just any component means the first one written.
    Transform& transform = object->GetTransform();
    return object->FindComponent([&](Component& each) { return &each != &transform && accept(each); }) ||
           accept(transform);
}

}  // namespace Korvel
