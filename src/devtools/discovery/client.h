#pragma once

#include <map>
#include <mutex>
#include <thread>

#include "devtools/discovery/server_data.h"

namespace AutoDiscovery {

/// A server silent for longer leaves the list.
inline constexpr std::chrono::seconds DefaultServerTimeout{5};

struct ClientSettings {
    std::string broadcastAddress = "255.255.255.255";
    std::chrono::milliseconds probeInterval{2000};
    std::chrono::milliseconds serverTimeout = DefaultServerTimeout;
};

/// Finds the servers of one kind on the local network by broadcasting probes, and keeps a list of those that answer.
///
/// One background thread probes, listens and raises `ServersUpdated`. Every method may be called from any thread,
/// also from a handler; only destroying the client may not be done from one.
class Client {
public:
    using ServerList = std::vector<ServerData>;

    static constexpr std::chrono::seconds ServerTimeout = DefaultServerTimeout;

    /// The engine's `Event` belongs to the main thread; this one is safe to use from any.
    class ServersEvent {
    public:
        using Handler = std::function<void(const ServerList&)>;

        /// Gives the number to unsubscribe with.
        int Subscribe(Handler handler);
        void Unsubscribe(int subscription);

    private:
        friend class Client;
        void Raise(const ServerList& servers);

        std::recursive_mutex _mutex;
        std::map<int, Handler> _handlers;
        int _lastSubscription = 0;
    };

    explicit Client(std::string serverType, ClientSettings settings = {});
    ~Client();

    /// Probes at once, and from then on at the set interval.
    void Start();
    /// No probe is sent and no server dropped once this returns. Late replies are still heard.
    void Stop();
    void Dispose() { Stop(); }

    const std::string& ServerType() const { return _serverType; }

    /// Raised on the background thread, for every reply and whenever silent servers are dropped. The list is sorted by
    /// data, then by address.
    ServersEvent ServersUpdated;

private:
    using Clock = std::chrono::steady_clock;

    void Run(std::stop_token ending);
    /// Gives the time until the next probe, if there is to be one.
    std::optional<std::chrono::milliseconds> ProbeIfDue();
    void ReadReply(const Datagram& reply);
    void AddServer(ServerData server);
    void DropStaleServers();

    const std::string _serverType;
    const Bytes _probe;
    const ClientSettings _settings;
    DatagramSocket _udp{0};
    ServerList _currentServers;  ///< The background thread's alone.

    /// The event's own, so that no handler can be caught between two locks.
    std::recursive_mutex& _mutex = ServersUpdated._mutex;
    bool _running = false;
    Clock::time_point _nextProbe;
    std::jthread _thread;
};

}  // namespace AutoDiscovery
