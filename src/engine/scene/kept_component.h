#pragma once

#include <cstdint>

#include "engine/scene/scene_object.h"

namespace Korvel {

/// A component of one object, looked up again only when that object's components change, for code that asks for it
/// many times a frame.
template <class T>
class KeptComponent {
public:
    Ref<T> Of(const SceneObject& object) {
        const Source source{object.InstanceId(), object.ComponentsRevision()};
        if (std::exchange(_source, source) != source) _found = object.GetComponent<T>();
        return _found;
    }

private:
    struct Source {
        std::uint64_t object = 0;
        int revision = -1;

        bool operator==(const Source&) const = default;
    };

    Source _source;
    Ref<T> _found;
};

}  // namespace Korvel
