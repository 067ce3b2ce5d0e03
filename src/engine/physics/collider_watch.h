#pragma once

#include <utility>

#include "engine/physics/body_base.h"
#include "engine/physics/collider_base.h"
#include "engine/scene/scene_object.h"

namespace Korvel {

/// A simulation's note of one collider. Asking it about a still collider takes a few comparisons.
class ColliderWatch {
public:
    explicit ColliderWatch(ColliderBase& collider)
        : _collider(collider), _object(collider.GetSceneObject()), _serial(collider.Serial()) {}

    /// False once the collider was disabled, hidden or destroyed, even if it is back.
    bool IsCurrent() const { return _collider && _collider->Serial() == _serial; }
    /// The collider's serial when it was watched first.
    std::uint64_t Serial() const { return _serial; }

    /// Whether the collider, its layer or its transform has changed since the last call.
    bool TakeChange() {
        const Stamp now{_object->GetTransform().Version(), _collider->_revision, _object->Layer()};
        return std::exchange(_seen, now) != now;
    }
    /// Whether its size, shape or surface was set since the last call.
    bool TakeChangeOfForm() {
        return std::exchange(_formRevision, _collider->_formRevision) != _collider->_formRevision;
    }

    /// Ties the collider to the nearest `Body` at or above it. That changes only with the hierarchy above it, or as a
    /// body above it comes or goes, which changes its form; until then the last one found stands.
    template <class Body>
    Ref<Body> Attach() {
        const std::pair looks(_collider->_formRevision, _collider->_hierarchyRevision);
        const Ref<BodyBase>& last = _collider->_body;
        if (std::exchange(_bodyLooks, looks) == looks && !last.IsDestroyed()) {
            return last.template As<Body>();
        }
        Ref<Body> body = _object->GetComponentInParent<Body>();
        _collider->_body = body;
        return body;
    }

private:
    struct Stamp {
        std::uint32_t transform = 0;
        int revision = -1;
        int layer = 0;

        bool operator==(const Stamp&) const = default;
    };

    Ref<ColliderBase> _collider;
    Ref<SceneObject> _object;
    std::uint64_t _serial;
    Stamp _seen;
    int _formRevision = -1;
    std::pair<int, int> _bodyLooks{-1, -1};  ///< The collider's revisions as its body was last looked for.
};

}  // namespace Korvel
