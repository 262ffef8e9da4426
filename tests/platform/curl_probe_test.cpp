/*
 * A real HTTP exchange over the loopback address shows when the probe waits and what it answers.
 * OneShotServer answers from its own thread, while the test thread starts the probe and keeps
 * calling Poll until the waiting ends. The cases cover an empty address, a good and a bad status,
 * and a port where nobody listens.
 */
#include <arpa/inet.h>
#include <gtest/gtest.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <thread>

#include "log_capture.h"
#include "platform/web/curl_probe.h"

namespace {

/// A web server on the loopback address that answers one request with `status`, then ends.
struct OneShotServer {
    int listener = ::socket(AF_INET, SOCK_STREAM, 0);
    int port = 0;
    std::thread thread;

    explicit OneShotServer(int status) {
        // The port stays zero, which lets the system choose a free one; getsockname then reads the
        // choice back.
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        ::bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address);
        ::listen(listener, 1);
        socklen_t length = sizeof address;
        ::getsockname(listener, reinterpret_cast<sockaddr*>(&address), &length);
        port = ntohs(address.sin_port);
        // The socket already listens when the thread starts, so a client that connects before
        // accept runs is queued rather than refused.
        thread = std::thread([this, status] {
            const int client = ::accept(listener, nullptr, nullptr);
            // Shutting the listener down wakes a waiting accept with an error, which lets the
            // thread end when no client ever came.
            if (client < 0) return;
            char request[1024];
            (void)!::read(client, request, sizeof request);
            const auto reply = fmt::format("HTTP/1.0 {} X\r\nContent-Length: 2\r\n\r\nok", status);
            (void)!::write(client, reply.data(), reply.size());
            ::close(client);
        });
    }
    ~OneShotServer() {
        ::shutdown(listener, SHUT_RDWR);
        // The join comes before the close because the thread may still be using the listener.
        thread.join();
        ::close(listener);
    }
    std::string Url() const { return fmt::format("http://127.0.0.1:{}/", port); }
};

/// Polls as a frame would, up to two seconds.
void PollUntilAnswered(CurlProbe& probe) {
    // 200 rounds of 10 ms make the two seconds. Running out of time is not reported here, so
    // callers must check the answer themselves.
    for (int frame = 0; frame < 200 && probe.IsWaiting(); ++frame) {
        probe.Poll();
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
}

TEST(CurlProbe, AnEmptyAddressSendsNothing) {
    CurlProbe probe("");
    probe.Start();
    EXPECT_FALSE(probe.IsWaiting());
    probe.Poll();
    EXPECT_FALSE(probe.LastAnswer());
}

TEST(CurlProbe, AnswersOnlyOnceTheRequestHasFinished) {
    EngineWithLog log;
    struct Case {
        int status;
        bool reached;
    };
    // A 503 is a completed exchange too, yet it counts as not reached.
    for (const Case& c : {Case{200, true}, Case{503, false}}) {
        SCOPED_TRACE(c.status);
        OneShotServer server(c.status);
        CurlProbe probe(server.Url());
        probe.Start();
        EXPECT_TRUE(probe.IsWaiting());
        EXPECT_FALSE(probe.LastAnswer()) << "no answer before the request finished";
        probe.Start();  // one request at a time
        PollUntilAnswered(probe);
        EXPECT_EQ(probe.LastAnswer(), c.reached);
    }
}

TEST(CurlProbe, ARefusedConnectionIsAnAnswerOfNo) {
    EngineWithLog log;
    int port = 0;
    {
        // Leaving this block joins the thread and closes the listener, so the later connection
        // finds nobody on that port.
        OneShotServer closed(200);  // a port that was free a moment ago, and is closed again
        port = closed.port;
        ::shutdown(closed.listener, SHUT_RDWR);
    }
    CurlProbe probe(fmt::format("http://127.0.0.1:{}/", port));
    probe.Start();
    PollUntilAnswered(probe);
    EXPECT_EQ(probe.LastAnswer(), false);
}

}  // namespace
