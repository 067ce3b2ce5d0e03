#pragma once

#include <optional>
#include <string>

#include "engine/core/object.h"

namespace Korvel::Services {

struct Revenue {
    bool operator==(const Revenue&) const = default;

    double amount = 0;
    std::string currency;
};

struct AttributedEvent {
    bool operator==(const AttributedEvent&) const = default;

    std::string token;
    std::optional<Revenue> revenue;
};

/// Tells an install-attribution service how far a player got and what they spent.
class IAttribution : public Object {
public:
    virtual void Track(const AttributedEvent& event) = 0;
};

/// The one that the world was provided with, or else the local one.
IAttribution& Attribution();

}  // namespace Korvel::Services
