#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace AutoDiscovery {

using Bytes = std::vector<std::uint8_t>;

struct IPEndPoint {
    bool operator==(const IPEndPoint&) const = default;

    std::string address;  ///< IPv4, in dotted form.
    std::uint16_t port = 0;
};

struct Datagram {
    IPEndPoint sender;
    Bytes bytes;
};

/// A UDP socket on every address, with address reuse and leave to broadcast. Any thread may use it; failures throw
/// `std::system_error`.
class DatagramSocket {
public:
    /// Port 0 takes any free one.
    explicit DatagramSocket(std::uint16_t port);

    void Send(const Bytes& bytes, const IPEndPoint& to);
    /// Waits for a datagram. Gives none once `timeout` has passed, or after `Interrupt`.
    std::optional<Datagram> Receive(std::optional<std::chrono::milliseconds> timeout = std::nullopt);
    /// Ends the wait of the current `Receive`, or else of the next.
    void Interrupt();

private:
    struct Descriptor {
        explicit Descriptor(int opened);
        ~Descriptor();
        Descriptor(const Descriptor&) = delete;
        Descriptor& operator=(const Descriptor&) = delete;

        int number;
    };

    Descriptor _socket;
    Descriptor _interrupts;
};

}  // namespace AutoDiscovery
