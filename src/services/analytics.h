#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/ordered_map.h"

namespace Korvel::Services {

using AnalyticsParameters = OrderedMap<std::string, std::string>;

struct MoneyTransaction {
    bool operator==(const MoneyTransaction&) const = default;

    std::string type;
    int level = 0;
    std::int64_t amount = 0;
    std::int64_t finalAmount = 0;  ///< The balance afterwards.
    std::string source;
};

/// The publisher's analytics. Every report is fire and forget; levels are numbered from 1.
class IAnalytics : public Object {
public:
    virtual void LevelStarted(int level) = 0;
    virtual void LevelCompleted(int level) = 0;
    virtual void LevelFailed(int level) = 0;
    virtual void CustomEvent(std::string_view type, int level, const AnalyticsParameters& parameters) = 0;
    virtual void Transaction(const MoneyTransaction& transaction) = 0;
};

/// The one that the world was provided with, or else the local one.
IAnalytics& Analytics();

}  // namespace Korvel::Services
