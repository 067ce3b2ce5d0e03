/*
 * Sends HTTP requests through the curl transport to a local server and checks the body or the
 * error text that comes back. The fixture puts the transport into the world's Http service, and
 * its Get turns the callback into a return value by stepping the world until the answer is there.
 */
#include "host/curl_transport.h"
#include "support/local_web_server.h"
#include "support/test_world.h"

namespace Korvel::Host {
namespace {

using testing::HasSubstr;

class HttpThreaded : public Testing::WorldTest {
protected:
    HttpThreaded() { http.transport = std::make_shared<CurlTransport>(); }

    HttpResponse Get(const std::string& url) {
        std::optional<HttpResponse> answer;
        http.Get(url, Unbound([&](const HttpResponse& response) { answer = response; }));
        // The callback must not run inside the request call itself; the answer comes in during a
        // later step.
        EXPECT_FALSE(answer);
        while (!answer) Step();
        return *answer;
    }

    const Testing::LocalWebServer server{{{"/a%20b%2F%C3%A9", {"hello"}},
                                          {"/moved", {"", "302 Found\r\nLocation: /a%20b%2F%C3%A9"}},
                                          {"/to-file", {"", "302 Found\r\nLocation: file:///etc/passwd"}},
                                          {"/big", {std::string(101, 'x')}},
                                          {"/silent", {.status = ""}}}};
    Http& http = World::Get<Http>();
};

TEST_F(HttpThreaded, FetchesABodyAlsoThroughARedirect) {
    for (const std::string& path : {"/" + Http::Escape("a b/é"), std::string("/moved")}) {
        const HttpResponse response = Get(server.Url(path));
        EXPECT_EQ(response.error, "");
        EXPECT_EQ(response.body, "hello");
    }
}

TEST_F(HttpThreaded, FailuresSayWhyAndHaveNoBody) {
    // One less than the 101 bytes that /big serves, so that body goes just over the limit.
    http.limits.maxBytes = 100;
    for (const auto& [url, reason] : {std::pair{server.Url("/missing"), "404"},
                                      {server.Url("/big"), "exceeds 100 bytes"},
                                      {server.Url("/to-file"), "Unsupported protocol"},
                                      {"file:///etc/passwd", "Unsupported protocol"},
                                      {"", "URL"}}) {
        const HttpResponse response = Get(url);
        EXPECT_THAT(response.error, HasSubstr(reason)) << url;
        EXPECT_EQ(response.body, "") << url;
    }
}

TEST_F(HttpThreaded, ASilentServerHoldsUpNeitherTheCallerNorTheEndOfTheWorld) {
    http.limits.timeout = std::chrono::milliseconds(20);
    EXPECT_THAT(Get(server.Url("/silent")).error, HasSubstr("Timeout"));

    // With an hour's limit the request is still pending when the world restarts, so the restart
    // has to drop it without waiting for it and without calling back.
    http.limits.timeout = std::chrono::hours(1);
    http.Get(server.Url("/silent"), Unbound([] { ADD_FAILURE() << "An abandoned request reported back."; }));
    Restart();
}

}  // namespace
}  // namespace Korvel::Host
