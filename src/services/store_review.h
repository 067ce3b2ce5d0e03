#pragma once

#include "engine/core/callback.h"
#include "engine/core/object.h"

namespace Korvel::Services {

enum class ReviewError { None, StoreUnavailable, RequestFailed, LaunchFailed };

/// The store's permission to show its review sheet once.
struct ReviewTicket {
    bool operator==(const ReviewTicket&) const = default;

    int id = 0;
};

/// The store's in-app review prompt. Both steps answer in a later frame, never inside the call.
class IStoreReview : public Object {
public:
    virtual void RequestTicket(Callback<void(ReviewError, ReviewTicket)> onDone) = 0;
    /// Whether the sheet really shows is up to the store.
    virtual void Launch(ReviewTicket ticket, Callback<void(ReviewError)> onDone) = 0;
};

/// The one that the world was provided with, or else the local one, which logs.
IStoreReview& StoreReview();

}  // namespace Korvel::Services
