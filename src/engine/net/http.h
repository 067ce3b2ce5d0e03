#pragma once

#include <chrono>
#include <list>
#include <memory>
#include <stop_token>
#include <string>
#include <string_view>

#include "engine/core/callback.h"

namespace Korvel {

struct HttpResponse {
    bool Succeeded() const { return error.empty(); }

    std::string body;
    std::string error;  ///< Why there is no body; a status other than 2xx counts.
};

struct HttpLimits {
    std::chrono::milliseconds timeout{10'000};  ///< For the whole request.
    std::size_t maxBytes = 1 << 20;
};

/// The host's way to the network.
class IHttpTransport {
public:
    virtual ~IHttpTransport() = default;

    /// Blocks until there is an answer or `stop` is requested. Called on worker threads, several at a time.
    virtual HttpResponse Get(const std::string& url, const HttpLimits& limits, std::stop_token stop) const = 0;
};

/// Web requests, each on a thread of its own; reach it by `World::Get<Http>()`. Those still under way when the world
/// ends are abandoned.
class Http : public Object {
public:
    Http();
    ~Http() override;

    /// Calls `onDone` on the main thread, never inside this call.
    void Get(std::string url, Callback<void(const HttpResponse&)> onDone);

    /// Percent-encodes a text for use as one piece of a URL.
    static std::string Escape(std::string_view text);

    std::shared_ptr<const IHttpTransport> transport;  ///< Without one, every request fails.
    HttpLimits limits;

private:
    struct Request;

    void DeliverFinished();

    std::list<Request> _requests;
};

}  // namespace Korvel
