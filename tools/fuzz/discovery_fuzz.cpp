#include "devtools/discovery/server.h"

// Reads any datagram as a discovery client and server do: a probe is checked for the server's kind, and a reply is
// read as kind, port and data. Short or lying datagrams may throw; nothing may crash or read out of bounds.

using AutoDiscovery::Server;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const AutoDiscovery::Bytes kind = Server::Encode("zorvex");
    const Server::ByteSpan datagram(data, size);
    try {
        if (!Server::HasPrefix(datagram, kind)) return 0;
        const Server::ByteSpan afterKind = datagram.subspan(kind.size());
        const std::uint16_t port = Server::DecodeUInt16(afterKind);
        Server::Decode(afterKind.subspan(sizeof port));
    } catch (const std::invalid_argument&) {
    }
    try {
        Server::Decode(datagram);
    } catch (const std::invalid_argument&) {
    }
    return 0;
}
