#pragma once

#include "engine/core/event.h"
#include "services/store_review.h"

namespace Korvel::Services {

/// Grants every request, and logs where a store would show its sheet.
class LoggingStoreReview final : public IStoreReview {
public:
    LoggingStoreReview();

    void RequestTicket(Callback<void(ReviewError, ReviewTicket)> onDone) override;
    void Launch(ReviewTicket ticket, Callback<void(ReviewError)> onDone) override;

private:
    int _ticketCount = 0;
    Event<> _answers;
};

}  // namespace Korvel::Services
