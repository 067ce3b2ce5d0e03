/*
 * Holds each answer back until the world's `FramePhase::Completions`, which raises and drops those
 * waiting, so no callback runs inside the request that it answers.
 */
#include "services/local/logging_store_review.h"

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel::Services {

LoggingStoreReview::LoggingStoreReview() {
    World::On(FramePhase::Completions, Bind(this, [this] { _answers.RaiseAndClear(); }));
}

void LoggingStoreReview::RequestTicket(Callback<void(ReviewError, ReviewTicket)> onDone) {
    // The number is taken when the request is made, not when it is answered.
    _answers += Bind(this, [onDone, ticket = ReviewTicket{++_ticketCount}] { onDone(ReviewError::None, ticket); });
}

void LoggingStoreReview::Launch(ReviewTicket, Callback<void(ReviewError)> onDone) {
    Log::Info("StoreReview:: The player would now be asked for a review.");
    _answers += Bind(this, [onDone] { onDone(ReviewError::None); });
}

}  // namespace Korvel::Services
