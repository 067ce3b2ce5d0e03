/*
 * Draws a number to return to the sender, or sends it through the output on request or once after
 * the start. These paths share `Draw`, which chooses between the common generator and a seeded
 * one.
 */
#include "level/stock/random_component.h"

#include "engine/core/random.h"
#include "level/player/level_player.h"

namespace Korvel {

void RandomComponentData::Describe(Fields<RandomComponentData>& fields) {
    fields.Base<BaseComponent>()
        .Add("minValue", &RandomComponentData::minValue)
        .Add("maxValue", &RandomComponentData::maxValue)
        .Add("triggerAtStart", &RandomComponentData::triggerAtStart)
        .Add("seed", &RandomComponentData::seed)
        .Add("connections", &RandomComponentData::_connections);
}

void RandomComponentData::Start(const InitArgs& args) {
    if (!triggerAtStart) return;
    args.player->FixedRoutineManager().DoAction(Bind(this, [this](bool completed) {
        // An action that ends without completing sends nothing.
        if (completed) Fire(Number, Draw());
    }));
}

Value RandomComponentData::HandleInput(ILogicComponent* /*sender*/, int index, const Value& /*input*/) {
    if (index == GetNumber) return Draw();
    if (index == FireNumber) Fire(Number, Draw());
    return {};
}

float RandomComponentData::Draw() const {
    // A new generator is made from the seed for each draw, so a seeded component repeats the first
    // number of its sequence.
    return seed == 0 ? Random::Range(minValue, maxValue) : RandomGenerator(seed).Range(minValue, maxValue);
}

}  // namespace Korvel
