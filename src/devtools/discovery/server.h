#pragma once

#include <mutex>
#include <span>
#include <string_view>
#include <thread>

#include "devtools/discovery/datagram_socket.h"

namespace AutoDiscovery {

inline constexpr std::uint16_t DiscoveryPort = 35891;

/// Lets clients on the local network find it: it answers each probe for its kind of server.
///
/// A probe is the kind, as a wire string. The reply is the kind, the advertised port (16 bits, big-endian) and the
/// server's data, as a wire string.
class Server {
public:
    using ByteSpan = std::span<const std::uint8_t>;

    Server(std::string serverType, std::uint16_t advertisedPort);
    ~Server();

    void Start();
    /// The datagram being waited for is still answered; receiving ends after it, or with the server.
    void Stop();
    void Dispose() { Stop(); }
    bool Stopped() const;

    const std::string& ServerType() const { return _serverType; }
    std::uint16_t AdvertisedPort() const { return _advertisedPort; }
    /// Free-form text for clients to show, such as the server's name.
    std::string GetServerData() const;
    void SetServerData(std::string data);

    static std::string HostName();

    /// A wire string: the count of its bytes, below 32,768, as 16 big-endian bits, then those bytes of UTF-8.
    static Bytes Encode(std::string_view data);
    /// These read from the front of `bytes`, and throw `std::invalid_argument` if there are too few.
    static std::string Decode(ByteSpan bytes);
    static std::uint16_t DecodeUInt16(ByteSpan bytes);
    static bool HasPrefix(ByteSpan haystack, ByteSpan prefix);

private:
    void Serve(std::stop_token ending);
    void Answer(const Datagram& probe);

    DatagramSocket _udp{DiscoveryPort};
    const std::string _serverType;
    const std::uint16_t _advertisedPort;

    mutable std::mutex _mutex;
    std::string _serverData;
    bool _stopped = false;
    bool _receiving = false;
    std::jthread _thread;
};

}  // namespace AutoDiscovery
