/*
 * Runs each request on its own thread and hands results back in the frame's Completions phase. Get
 * starts the worker and stores its future beside the callback in _requests; DeliverFinished polls
 * those futures without blocking and calls back for the ready ones.
 */
#include "engine/net/http.h"

#include <future>
#include <thread>

#include "engine/core/log.h"
#include "engine/core/world.h"

namespace Korvel {

struct Http::Request {
    bool IsFinished() const { return response.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

    Callback<void(const HttpResponse&)> onDone;
    std::future<HttpResponse> response;
    std::jthread worker;
};

Http::Http() {
    World::On(FramePhase::Completions, Bind(this, &Http::DeliverFinished));
}

Http::~Http() {
    // All at once, so that joining them takes no longer than the slowest.
    for (Request& request : _requests) request.worker.request_stop();
}

void Http::Get(std::string url, Callback<void(const HttpResponse&)> onDone) {
    // The task owns copies of the URL, transport and limits, so changing the fields later doesn't
    // touch a request under way.
    std::packaged_task<HttpResponse(std::stop_token)> fetch([url = std::move(url), transport = transport,
                                                             limits = limits](std::stop_token stop) {
        return transport ? transport->Get(url, limits, std::move(stop)) : HttpResponse{.error = "There is no network."};
    });
    // Braced initialisers run left to right, so the future is taken before the task moves into its
    // thread.
    _requests.push_back({std::move(onDone), fetch.get_future(), std::jthread(std::move(fetch))});
}

std::string Http::Escape(std::string_view text) {
    constexpr std::string_view Unreserved = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~";
    std::string escaped;
    for (const char byte : text) {
        if (Unreserved.find(byte) != std::string_view::npos) {
            escaped += byte;
        } else {
            // The cast keeps bytes above 0x7F from counting as negative: "é" in UTF-8 becomes
            // %C3%A9.
            escaped += fmt::format("%{:02X}", static_cast<unsigned char>(byte));
        }
    }
    return escaped;
}

void Http::DeliverFinished() {
    std::list<Request> finished;
    for (auto next = _requests.begin(); next != _requests.end();) {
        // Stepping on before the splice keeps the loop in _requests, as the spliced iterator now
        // belongs to the other list.
        if (const auto request = next++; request->IsFinished()) finished.splice(finished.end(), _requests, request);
    }
    // Finished requests have left _requests by now, so a callback may start new ones. get()
    // rethrows here whatever the fetch threw.
    for (Request& request : finished) Guarded("web request", [&] { request.onDone(request.response.get()); });
}

}  // namespace Korvel
