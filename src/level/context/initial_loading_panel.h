#pragma once

#include "engine/scene/behaviour.h"

namespace Korvel::Core {

/// Covers the screen from the game context's creation until the progress is ready.
class InitialLoadingPanel : public Behaviour {
public:
    void Open() { GetSceneObject().SetActive(true); }
    virtual void Close() { GetSceneObject().SetActive(false); }
};

}  // namespace Korvel::Core
