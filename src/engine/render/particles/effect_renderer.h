#pragma once

#include "engine/render/renderer.h"

namespace Korvel {

/// A renderer of something that comes and goes. Between times it sleeps, and a frame doesn't visit it at all.
class EffectRenderer : public Renderer {
protected:
    /// Has `Advance` called every frame, once everything that may carry the effect has moved.
    void Wake();
    /// Returns false to go back to sleep.
    virtual bool Advance() = 0;

private:
    class Director;

    bool _awake = false;
};

}  // namespace Korvel
