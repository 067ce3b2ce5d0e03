#pragma once

#include <chrono>
#include <compare>
#include <functional>
#include <string>
#include <tuple>

#include "devtools/discovery/datagram_socket.h"

namespace AutoDiscovery {

/// A server that has answered. Its address alone is its identity.
struct ServerData {
    bool operator==(const ServerData& other) const { return Address == other.Address; }
    const std::string& ToString() const { return Data; }

    IPEndPoint Address;  ///< Where the reply came from, with the port that it advertised.
    std::string Data;
    std::chrono::system_clock::time_point LastAdvertised;
};

/// Orders end points by the text of their addresses; on a tie the larger port comes first.
struct IPEndPointComparer {
    static const IPEndPointComparer Instance;

    std::strong_ordering Compare(const IPEndPoint& a, const IPEndPoint& b) const {
        return std::tie(a.address, b.port) <=> std::tie(b.address, a.port);
    }
};

inline const IPEndPointComparer IPEndPointComparer::Instance;

}  // namespace AutoDiscovery

template <>
struct std::hash<AutoDiscovery::ServerData> {
    std::size_t operator()(const AutoDiscovery::ServerData& server) const {
        const auto& [address, port] = server.Address;
        return address.empty() ? 0 : std::hash<std::string>()(address) ^ port;
    }
};
