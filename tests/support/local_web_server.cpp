/*
 * Answers HTTP requests one connection at a time on a background thread, which waits in `accept`
 * until the destructor shuts the listening socket down. The constructor starts that thread last,
 * once the port is known. The page map is constant, so the thread reads it without a lock.
 */
#include "support/local_web_server.h"

#include <sstream>
#include <system_error>

#include <arpa/inet.h>
#include <fmt/format.h>
#include <sys/socket.h>
#include <unistd.h>

namespace Korvel::Testing {
namespace {

/// Reads up to the blank line that ends a request, or until the other side hangs up.
std::string ReadRequest(int connection) {
    std::string request;
    for (char byte = 0; !request.ends_with("\r\n\r\n") && read(connection, &byte, 1) == 1;) request += byte;
    return request;
}

}  // namespace

LocalWebServer::LocalWebServer(std::map<std::string, Page> pages)
    : _pages(std::move(pages)), _listener(socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0)) {
    sockaddr_in local{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
    auto* address = reinterpret_cast<sockaddr*>(&local);
    socklen_t size = sizeof local;
    // Port 0 lets the system pick a free port, and `getsockname` writes the choice back into
    // `local`. A failed `socket` also ends here, since `bind` refuses -1.
    if (bind(_listener, address, size) || listen(_listener, SOMAXCONN) || getsockname(_listener, address, &size)) {
        throw std::system_error(errno, std::generic_category(), "Cannot start a web server");
    }
    _port = ntohs(local.sin_port);
    setenv("no_proxy", "127.0.0.1", true);
    _thread = std::thread([this] {
        for (int connection; (connection = accept(_listener, nullptr, nullptr)) >= 0; close(connection)) {
            Answer(connection);
        }
    });
}

LocalWebServer::~LocalWebServer() {
    // The shutdown makes a blocked `accept` fail, which ends the loop. The descriptor is closed
    // only after the join, so the thread never uses a closed one.
    shutdown(_listener, SHUT_RDWR);
    _thread.join();
    close(_listener);
}

std::string LocalWebServer::Url(const std::string& path) const {
    return fmt::format("http://127.0.0.1:{}{}", _port, path);
}

void LocalWebServer::Answer(int connection) const {
    std::string method, path;
    std::istringstream(ReadRequest(connection)) >> method >> path;
    const Page page = _pages.contains(path) ? _pages.at(path) : Page{.status = "404 Not Found"};
    if (page.status.empty()) {
        // A client waiting for its answer sends nothing more, so this blocks until it hangs up.
        // Meanwhile no other connection is served.
        ReadRequest(connection);
        return;
    }
    const std::string response =
        fmt::format("HTTP/1.0 {}\r\nContent-Length: {}\r\n\r\n{}", page.status, page.body.size(), page.body);
    // Without this flag, writing to a client that has hung up could raise SIGPIPE and end the test
    // process.
    send(connection, response.data(), response.size(), MSG_NOSIGNAL);
}

}  // namespace Korvel::Testing
