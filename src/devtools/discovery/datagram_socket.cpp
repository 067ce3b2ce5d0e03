#include "devtools/discovery/datagram_socket.h"

#include <array>
#include <system_error>

#include <arpa/inet.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

namespace AutoDiscovery {
namespace {

constexpr std::size_t MaxDatagramSize = 65'535;

void Check(long result, const char* attempt) {
    if (result < 0) throw std::system_error(errno, std::generic_category(), attempt);
}

sockaddr_in ToNative(const IPEndPoint& endPoint) {
    sockaddr_in native{.sin_family = AF_INET, .sin_port = htons(endPoint.port)};
    if (inet_pton(AF_INET, endPoint.address.c_str(), &native.sin_addr) != 1) {
        throw std::system_error(std::make_error_code(std::errc::invalid_argument), "Address " + endPoint.address);
    }
    return native;
}

IPEndPoint FromNative(const sockaddr_in& native) {
    std::array<char, INET_ADDRSTRLEN> text{};
    inet_ntop(AF_INET, &native.sin_addr, text.data(), text.size());
    return {text.data(), ntohs(native.sin_port)};
}

}  // namespace

DatagramSocket::Descriptor::Descriptor(int opened) : number(opened) {
    Check(opened, "Cannot open a socket");
}

DatagramSocket::Descriptor::~Descriptor() {
    close(number);
}

DatagramSocket::DatagramSocket(std::uint16_t port)
    : _socket(socket(AF_INET, SOCK_DGRAM | SOCK_CLOEXEC, 0)), _interrupts(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {
    const int on = 1;
    for (const int option : {SO_REUSEADDR, SO_BROADCAST}) {
        Check(setsockopt(_socket.number, SOL_SOCKET, option, &on, sizeof on), "Cannot set up a socket");
    }
    const sockaddr_in local = ToNative({"0.0.0.0", port});
    Check(bind(_socket.number, reinterpret_cast<const sockaddr*>(&local), sizeof local), "Cannot bind a socket");
}

void DatagramSocket::Send(const Bytes& bytes, const IPEndPoint& to) {
    const sockaddr_in native = ToNative(to);
    const auto* address = reinterpret_cast<const sockaddr*>(&native);
    Check(sendto(_socket.number, bytes.data(), bytes.size(), 0, address, sizeof native), "Cannot send a datagram");
}

std::optional<Datagram> DatagramSocket::Receive(std::optional<std::chrono::milliseconds> timeout) {
    std::array waits{pollfd{_socket.number, POLLIN}, pollfd{_interrupts.number, POLLIN}};
    if (poll(waits.data(), waits.size(), timeout ? static_cast<int>(timeout->count()) : -1) <= 0) return std::nullopt;
    if (eventfd_t count = 0; eventfd_read(_interrupts.number, &count) == 0) return std::nullopt;

    Bytes bytes(MaxDatagramSize);
    sockaddr_in sender{};
    socklen_t senderSize = sizeof sender;
    const ssize_t size = recvfrom(_socket.number, bytes.data(), bytes.size(), MSG_DONTWAIT,
                                  reinterpret_cast<sockaddr*>(&sender), &senderSize);
    if (size < 0) return std::nullopt;
    bytes.resize(static_cast<std::size_t>(size));
    return Datagram{FromNative(sender), std::move(bytes)};
}

void DatagramSocket::Interrupt() {
    eventfd_write(_interrupts.number, 1);
}

}  // namespace AutoDiscovery
