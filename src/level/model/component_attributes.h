#pragma once

namespace Korvel::Core {

/// For authoring tools: the number of columns in which to show the members of a flag set.
struct EnumFlagAttribute {
    int i_Column;
};

namespace Components {

/// A marker to derive a scene component from. A spawner whose template's root component has it reports no
/// `PrefabReference`.
class HiddenOnEditorAttribute {};

}  // namespace Components
}  // namespace Korvel::Core
