/*
 * Keeps a list of the effects that are awake and steps it in the `Effects` phase. `Wake` adds a
 * renderer only when `_awake` turns from false to true, so none is listed twice.
 */
#include "engine/render/particles/effect_renderer.h"

#include <utility>

#include "engine/core/world.h"

namespace Korvel {

class EffectRenderer::Director final : public Object {
public:
    Director() { World::On(FramePhase::Effects, Bind(this, &Director::Step)); }

    void Add(EffectRenderer& effect) { _effects.emplace_back(effect); }

private:
    void Step() {
        std::erase_if(_effects, [](const Ref<EffectRenderer>& effect) {
            // An inactive effect is dropped without a call to `Advance`. Calling `Wake` within its
            // own `Advance` changes nothing, as the flag is still set and the result overwrites
            // it.
            if (effect) effect->_awake = effect->IsActiveAndEnabled() && effect->Advance();
            return !effect || !effect->_awake;
        });
    }

    std::vector<Ref<EffectRenderer>> _effects;
};

void EffectRenderer::Wake() {
    if (!std::exchange(_awake, true)) World::Get<Director>().Add(*this);
}

}  // namespace Korvel
