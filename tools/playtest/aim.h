#pragma once

namespace Korvel::Runner {
class RunnerController;
}

namespace Korvel::Playtest {

/// The side offset that a player who aims would run at: in the factory along the strongest cable in reach; else
/// through the best gate ahead, else behind the battery, dark lantern or coin nearest ahead; never into a barrier.
float ChooseSide(const Runner::RunnerController& runner);

}  // namespace Korvel::Playtest
