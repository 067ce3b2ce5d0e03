#include "devtools/discovery/server.h"

#include <algorithm>
#include <array>
#include <climits>
#include <stdexcept>
#include <utility>

#include <unistd.h>

#include "engine/core/log.h"

namespace AutoDiscovery {
namespace {

constexpr std::size_t MaxStringSize = 32'767;

void AppendUInt16(Bytes& bytes, std::size_t number) {
    bytes.push_back(static_cast<std::uint8_t>(number >> 8));
    bytes.push_back(static_cast<std::uint8_t>(number));
}

void AppendString(Bytes& bytes, std::string_view text) {
    if (text.size() > MaxStringSize) throw std::invalid_argument("The text is too long for a packet");
    AppendUInt16(bytes, text.size());
    bytes.insert(bytes.end(), text.begin(), text.end());
}

void Require(Server::ByteSpan bytes, std::size_t count) {
    if (bytes.size() < count) throw std::invalid_argument("Too few bytes in packet");
}

}  // namespace

Server::Server(std::string serverType, std::uint16_t advertisedPort)
    : _serverType(std::move(serverType)), _advertisedPort(advertisedPort) {}

Server::~Server() {
    _thread.request_stop();
    _udp.Interrupt();
}

void Server::Start() {
    const std::scoped_lock lock(_mutex);
    _stopped = false;
    if (!std::exchange(_receiving, true)) _thread = std::jthread([this](std::stop_token ending) { Serve(ending); });
}

void Server::Stop() {
    const std::scoped_lock lock(_mutex);
    _stopped = true;
}

bool Server::Stopped() const {
    const std::scoped_lock lock(_mutex);
    return _stopped;
}

std::string Server::GetServerData() const {
    const std::scoped_lock lock(_mutex);
    return _serverData;
}

void Server::SetServerData(std::string data) {
    const std::scoped_lock lock(_mutex);
    _serverData = std::move(data);
}

std::string Server::HostName() {
    std::array<char, HOST_NAME_MAX + 1> name{};
    gethostname(name.data(), HOST_NAME_MAX);
    return name.data();
}

Bytes Server::Encode(std::string_view data) {
    Bytes bytes;
    AppendString(bytes, data);
    return bytes;
}

std::string Server::Decode(ByteSpan bytes) {
    const std::size_t count = DecodeUInt16(bytes);
    const ByteSpan text = bytes.subspan(sizeof(std::uint16_t));
    Require(text, count);
    return {text.data(), text.data() + count};
}

std::uint16_t Server::DecodeUInt16(ByteSpan bytes) {
    Require(bytes, sizeof(std::uint16_t));
    return static_cast<std::uint16_t>(bytes[0] << 8 | bytes[1]);
}

bool Server::HasPrefix(ByteSpan haystack, ByteSpan prefix) {
    return haystack.size() >= prefix.size() && std::ranges::equal(haystack.first(prefix.size()), prefix);
}

void Server::Serve(std::stop_token ending) {
    while (!ending.stop_requested()) {
        const std::optional<Datagram> datagram = _udp.Receive();
        if (!datagram) continue;

        const std::scoped_lock lock(_mutex);
        Korvel::Guarded("discovery server", [&] { Answer(*datagram); });
        _receiving = !_stopped;
        if (!_receiving) return;
    }
}

void Server::Answer(const Datagram& probe) {
    Bytes reply = Encode(_serverType);
    if (!HasPrefix(probe.bytes, reply)) return;
    AppendUInt16(reply, _advertisedPort);
    AppendString(reply, _serverData);
    _udp.Send(reply, probe.sender);
}

}  // namespace AutoDiscovery
