#pragma once

namespace Korvel {

class TypeRegistry;

/// Bodies, colliders, joints and materials, 2D and 3D.
void RegisterPhysicsTypes(TypeRegistry& types);

}  // namespace Korvel
