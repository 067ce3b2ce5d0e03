/*
 * Runs discovery servers and a client against each other over loopback broadcast and checks the
 * bytes they exchange. The fixture's client hands its lists of servers to Reports, where a test
 * waits for the next list of a given size. Where a test must see or forge single packets, a raw
 * socket plays the other side.
 */
#include <condition_variable>

#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include "devtools/discovery/client.h"
#include "devtools/discovery/server.h"
#include "engine/core/log.h"

namespace AutoDiscovery {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

/// Reaches every socket on this machine, and no other machine.
const IPEndPoint Everyone{"127.255.255.255", DiscoveryPort};
/// Only a failing test waits this long.
constexpr std::chrono::milliseconds Patience = 30s;

Bytes operator+(Bytes front, const Bytes& back) {
    front.insert(front.end(), back.begin(), back.end());
    return front;
}

/// The lists that a client reports, as "data:port" texts.
class Reports {
public:
    using List = std::vector<std::string>;

    // Lists are kept even while no test waits, so an early report isn't lost. Empty data on port
    // 5000 gives ":5000".
    void Add(const Client::ServerList& servers) {
        const std::scoped_lock lock(_mutex);
        List& list = _lists.emplace_back();
        for (const ServerData& server : servers) list.push_back(fmt::format("{}:{}", server.Data, server.Address.port));
        _changed.notify_all();
    }

    /// Waits for the next list of `size` servers.
    List NextOfSize(std::size_t size) {
        std::unique_lock lock(_mutex);
        // The patience starts anew after each list. Lists of another size are passed over for
        // good, such as those of one or two servers while a third has yet to answer.
        while (_changed.wait_for(lock, Patience, [&] { return _seen < _lists.size(); })) {
            if (const List& list = _lists[_seen++]; list.size() == size) return list;
        }
        // Equals no list that the tests expect, so a timeout fails the test instead of hanging it.
        return {"no such list"};
    }

private:
    std::mutex _mutex;
    std::condition_variable _changed;
    std::vector<List> _lists;
    std::size_t _seen = 0;
};

class DiscoveryThreaded : public testing::Test {
protected:
    DiscoveryThreaded() {
        client.ServersUpdated.Subscribe([this](const Client::ServerList& servers) { reports.Add(servers); });
    }

    /// Tests that run side by side share the port, so each has a kind of its own.
    const std::string kind = fmt::format("game-{}", getpid());
    Reports reports;
    // Declared after `reports`, so it is destroyed first, while the lists its handler writes to
    // still exist.
    Client client{kind, {.broadcastAddress = Everyone.address, .probeInterval = 10ms, .serverTimeout = 300ms}};
};

TEST(Discovery, WireStringsAreCountedAndChecked) {
    EXPECT_THAT(Server::Encode("ab"), ElementsAre(0x00, 0x02, 0x61, 0x62));
    const std::string text(300, 'x');
    // 300 is 0x012C, so both length bytes matter; the extra byte at the end is ignored.
    EXPECT_EQ(Server::Decode(Server::Encode(text) + Bytes{7}), text);
    EXPECT_THROW(Server::Encode(std::string(32'768, 'x')), std::invalid_argument);
    // No length, half a length, one byte where two are promised, and a length far beyond the data.
    for (const Bytes& cut : {Bytes{}, Bytes{0}, Bytes{0, 2, 0x61}, Bytes{0xFF, 0xFF, 0x61}}) {
        EXPECT_THROW(Server::Decode(cut), std::invalid_argument);
    }
}

TEST_F(DiscoveryThreaded, AServerAnswersOnlyItsOwnKind) {
    Server server(kind, 0x1388);
    server.SetServerData("hi");
    server.Start();
    DatagramSocket stranger(0), asker(0);

    // This kind merely starts like the server's. It is sent first, so a wrong answer would be due
    // before the asker's reply.
    stranger.Send(Server::Encode(kind + "2"), Everyone);
    asker.Send(Server::Encode(kind), Everyone);

    const std::optional<Datagram> reply = asker.Receive(Patience);
    ASSERT_TRUE(reply);
    EXPECT_EQ(reply->bytes, Server::Encode(kind) + (Bytes{0x13, 0x88, 0, 2, 'h', 'i'}));
    EXPECT_FALSE(stranger.Receive(0ms));
}

TEST_F(DiscoveryThreaded, ServersAreListedInOrderAndDroppedOnceSilent) {
    Server low(kind, 5000), high(kind, 6000), named(kind, 7000);
    named.SetServerData("a");
    for (Server* server : {&low, &high, &named}) server->Start();
    client.Start();
    // Empty data comes before "a", and for equal data the higher port comes first; neither the
    // starting order nor the port alone gives this list.
    EXPECT_THAT(reports.NextOfSize(3), ElementsAre(":6000", ":5000", "a:7000"));

    for (Server* server : {&low, &high, &named}) server->Stop();
    EXPECT_THAT(reports.NextOfSize(0), IsEmpty());

    low.Start();
    EXPECT_THAT(reports.NextOfSize(1), ElementsAre(":5000"));
}

TEST_F(DiscoveryThreaded, MalformedRepliesAreDropped) {
    std::atomic<int> complaints = 0;
    const auto listening = Korvel::Log::Listen(
        [&](const Korvel::LogEntry& entry) { complaints += entry.message == "Too few bytes in packet"; });
    DatagramSocket impostor(DiscoveryPort);
    client.Start();
    const Bytes prefix = Server::Encode(kind);
    std::optional<Datagram> probe;
    // Probes of other tests reach this port too, so they are skipped until one carries our kind. A
    // timeout leaves `probe` empty and ends the loop.
    do probe = impostor.Receive(Patience);
    while (probe && probe->bytes != prefix);
    ASSERT_TRUE(probe);

    // Another kind is dropped without a complaint. The next three lack part of the port, the
    // data's length and eight of nine bytes, which makes three complaints. The good reply goes
    // last, so its list shows that the others were handled.
    for (const Bytes& reply : {Server::Encode("other") + Bytes{0, 1, 0, 0}, prefix + Bytes{0}, prefix + Bytes{0, 2},
                               prefix + Bytes{0, 3, 0, 9, 'x'}, prefix + Bytes{0, 4, 0, 1, 'y'}}) {
        impostor.Send(reply, probe->sender);
    }

    EXPECT_THAT(reports.NextOfSize(1), ElementsAre("y:4"));
    EXPECT_EQ(complaints, 3);
}

TEST_F(DiscoveryThreaded, StopIsSafeBeforeStartTwiceAndFromAHandler) {
    Server server(kind, 5000);
    server.Stop();
    server.Start();
    client.Stop();
    client.ServersUpdated.Subscribe([this](const Client::ServerList&) { client.Stop(); });

    // The second round shows that a client can start again after Dispose.
    for (int round = 0; round < 2; ++round) {
        client.Start();
        EXPECT_THAT(reports.NextOfSize(1), ElementsAre(":5000"));
        client.Stop();
        client.Dispose();
    }
}

}  // namespace
}  // namespace AutoDiscovery
