/*
 * Performs a blocking GET with libcurl and turns the outcome into a response with either a body or
 * an error text. A `Download` on the stack is shared with libcurl's callbacks: one gathers the
 * bytes and enforces the size limit, the other passes on a stop request. The transport's
 * constructor and destructor bracket libcurl's global state, so requests belong within its
 * lifetime.
 */
#include "host/curl_transport.h"

#include <memory>

#include <curl/curl.h>
#include <fmt/format.h>

namespace Korvel::Host {
namespace {

struct Download {
    static std::size_t Receive(const char* bytes, std::size_t, std::size_t count, void* self) {
        Download& download = *static_cast<Download*>(self);
        // Checked before appending, so the body never outgrows the limit: with 90 of 100 bytes
        // held, a chunk of 10 fits and one of 11 ends the transfer.
        if (download.body.size() + count > download.maxBytes) return CURL_WRITEFUNC_ERROR;
        download.body.append(bytes, count);
        return count;
    }

    // A result other than 0 makes libcurl abort, which `Get` then reports as an error.
    static int ShouldAbort(void* self, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
        return static_cast<Download*>(self)->stop.stop_requested();
    }

    std::size_t maxBytes;
    std::stop_token stop;
    std::string body;
};

}  // namespace

CurlTransport::CurlTransport() {
    if (curl_global_init(CURL_GLOBAL_DEFAULT) != CURLE_OK) throw std::runtime_error("Cannot start libcurl.");
}

CurlTransport::~CurlTransport() {
    curl_global_cleanup();
}

HttpResponse CurlTransport::Get(const std::string& url, const HttpLimits& limits, std::stop_token stop) const {
    const std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> request(curl_easy_init(), curl_easy_cleanup);
    if (!request) return {.error = "Cannot start a request."};

    Download download{limits.maxBytes, stop};
    // libcurl takes the value as a variadic argument, so numbers must already be `long`. It calls
    // `ShouldAbort` only because `CURLOPT_NOPROGRESS` is 0.
    const auto set = [&](CURLoption option, auto value) { curl_easy_setopt(request.get(), option, value); };
    set(CURLOPT_URL, url.c_str());
    set(CURLOPT_PROTOCOLS_STR, "http,https");
    set(CURLOPT_FOLLOWLOCATION, 1L);
    set(CURLOPT_MAXREDIRS, 5L);
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_WRITEFUNCTION, &Download::Receive);
    set(CURLOPT_WRITEDATA, &download);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, &Download::ShouldAbort);
    set(CURLOPT_XFERINFODATA, &download);

    const CURLcode result = curl_easy_perform(request.get());
    // This is how a refusal by `Receive` comes back.
    if (result == CURLE_WRITE_ERROR) return {.error = fmt::format("The answer exceeds {} bytes.", limits.maxBytes)};
    if (result != CURLE_OK) return {.error = curl_easy_strerror(result)};

    long status = 0;
    curl_easy_getinfo(request.get(), CURLINFO_RESPONSE_CODE, &status);
    // Integer division accepts 200 to 299: 204 gives 2, 304 gives 3.
    if (status / 100 != 2) return {.error = fmt::format("The server answered with status {}.", status)};
    return {.body = std::move(download.body)};
}

}  // namespace Korvel::Host
