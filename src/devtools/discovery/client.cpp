#include "devtools/discovery/client.h"

#include <algorithm>

#include "devtools/discovery/server.h"
#include "engine/core/log.h"

namespace AutoDiscovery {
namespace {

using Korvel::Log;

/// Trouble on a network is everyday life, not an error of the program.
template <class F>
void NotingFailure(const F& work) {
    try {
        work();
    } catch (const std::exception& failure) {
        Log::Info("{}", failure.what());
    }
}

bool ListedBefore(const ServerData& a, const ServerData& b) {
    if (a.Data != b.Data) return a.Data < b.Data;
    return std::is_lt(IPEndPointComparer::Instance.Compare(a.Address, b.Address));
}

}  // namespace

int Client::ServersEvent::Subscribe(Handler handler) {
    const std::scoped_lock lock(_mutex);
    _handlers[++_lastSubscription] = std::move(handler);
    return _lastSubscription;
}

void Client::ServersEvent::Unsubscribe(int subscription) {
    const std::scoped_lock lock(_mutex);
    _handlers.erase(subscription);
}

void Client::ServersEvent::Raise(const ServerList& servers) {
    const std::scoped_lock lock(_mutex);
    for (const auto snapshot = _handlers; const auto& entry : snapshot) {
        Korvel::Guarded("ServersUpdated", [&] { entry.second(servers); });
    }
}

Client::Client(std::string serverType, ClientSettings settings)
    : _serverType(std::move(serverType)),
      _probe(Server::Encode(_serverType)),
      _settings(std::move(settings)),
      _thread([this](std::stop_token ending) { Run(ending); }) {}

Client::~Client() {
    _thread.request_stop();
    _udp.Interrupt();
}

void Client::Start() {
    const std::scoped_lock lock(_mutex);
    _running = true;
    _nextProbe = Clock::now();
    _udp.Interrupt();
}

void Client::Stop() {
    const std::scoped_lock lock(_mutex);
    _running = false;
}

void Client::Run(std::stop_token ending) {
    while (!ending.stop_requested()) {
        if (const std::optional<Datagram> reply = _udp.Receive(ProbeIfDue())) NotingFailure([&] { ReadReply(*reply); });
    }
}

std::optional<std::chrono::milliseconds> Client::ProbeIfDue() {
    const std::scoped_lock lock(_mutex);
    const Clock::time_point now = Clock::now();
    if (_running && now >= _nextProbe) {
        _nextProbe = now + _settings.probeInterval;
        NotingFailure([&] { _udp.Send(_probe, {_settings.broadcastAddress, DiscoveryPort}); });
        DropStaleServers();
    }
    if (!_running) return std::nullopt;
    return std::chrono::ceil<std::chrono::milliseconds>(_nextProbe - now);
}

void Client::ReadReply(const Datagram& reply) {
    Log::Info("{:c}", fmt::join(_probe, ", "));
    if (!Server::HasPrefix(reply.bytes, _probe)) return;

    const Server::ByteSpan afterKind = Server::ByteSpan(reply.bytes).subspan(_probe.size());
    const std::uint16_t port = Server::DecodeUInt16(afterKind);
    std::string data = Server::Decode(afterKind.subspan(sizeof port));
    AddServer({{reply.sender.address, port}, std::move(data), std::chrono::system_clock::now()});
}

void Client::AddServer(ServerData server) {
    std::erase(_currentServers, server);
    _currentServers.push_back(std::move(server));
    std::ranges::sort(_currentServers, ListedBefore);
    ServersUpdated.Raise(_currentServers);
}

void Client::DropStaleServers() {
    const auto oldestKept = std::chrono::system_clock::now() - _settings.serverTimeout;
    const auto isStale = [&](const ServerData& server) { return server.LastAdvertised < oldestKept; };
    if (std::erase_if(_currentServers, isStale) > 0) ServersUpdated.Raise(_currentServers);
}

}  // namespace AutoDiscovery
