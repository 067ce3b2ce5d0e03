#pragma once

#include <map>
#include <string>
#include <thread>

namespace Korvel::Testing {

/// Serves fixed pages over HTTP on a free port of the loopback address. Any other path gets status 404.
class LocalWebServer {
public:
    struct Page {
        std::string body;
        std::string status = "200 OK";  ///< Header lines may follow it. If empty, the request is left unanswered.
    };

    /// A path is as it is sent, such as "/sets/hard%20mode".
    explicit LocalWebServer(std::map<std::string, Page> pages);
    ~LocalWebServer();

    std::string Url(const std::string& path) const;

private:
    void Answer(int connection) const;

    const std::map<std::string, Page> _pages;
    int _listener;
    int _port = 0;
    std::thread _thread;
};

}  // namespace Korvel::Testing
