#pragma once

namespace Korvel {

class TypeRegistry;

/// Names the animator's and the path follower's types for text assets.
void RegisterAnimatorTypes(TypeRegistry& types);

}  // namespace Korvel
