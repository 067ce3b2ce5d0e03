#pragma once

#include "foundation/relays/relay.h"

// These watch the renderer that their object has when they are enabled.

namespace Korvel {

class BecomeVisibleCallback;
class Camera;

class IOnVisibleListener {
public:
    virtual void OnBecomeVisible(BecomeVisibleCallback& sender) = 0;
    virtual void OnBecomeInvisible(BecomeVisibleCallback& sender) = 0;

protected:
    ~IOnVisibleListener() = default;
};

/// Passes on that the object has come into the view of some camera, or has left the view of all.
class BecomeVisibleCallback final : public Relay<IOnVisibleListener> {
    void OnEnable() override;
    void Report(bool visible);
};

class OnRenderListener {
public:
    virtual void BeforeRender(Camera& camera) = 0;

protected:
    ~OnRenderListener() = default;
};

/// Passes on each camera that is about to draw the object.
class OnRenderNotifier final : public Relay<OnRenderListener> {
public:
    using Listener = OnRenderListener;

private:
    void OnEnable() override;
    void Report(Camera& camera);
};

}  // namespace Korvel
