/*
 * Fetches from a server on this machine and checks the body or the reason for failure, and that
 * callbacks come from the event loop. The Download handle governs its request: cancelling,
 * dropping or replacing it silences the callback, so a test has to keep the handle for as long as
 * it wants an answer.
 */
#include "platform/downloads.h"
#include "support/loopback_server.h"

#include <gtest/gtest.h>

namespace zelvor {
namespace {

using namespace std::chrono_literals;

class Downloading : public testing::Test {
protected:
    // The callback writes to a local of this method, which works because the loop runs here until
    // the answer is in. Should none come, an empty result is returned and the failed expectation
    // tells of it.
    DownloadResult fetch(const std::string& url, DownloadLimits limits = {}) {
        std::optional<DownloadResult> result;
        const Download download = downloads.get(
            url, [&](DownloadResult given) { result = std::move(given); }, limits);
        EXPECT_TRUE(download.running()) << "the answer must come from the event loop";
        EXPECT_TRUE(runUntil([&] { return result.has_value(); })) << url;
        EXPECT_FALSE(download.running());
        return result.value_or(DownloadResult());
    }

    LoopbackServer server;
    Downloads downloads;
};

TEST_F(Downloading, BringsTheWholeBodyEvenThroughARedirect) {
    // The zero byte would end the text early if it were handled as a C string. The limit below
    // equals the body's size, so a body exactly at the limit must pass.
    const std::string body = std::string(700'000, 'x') + '\0' + "球队";
    const std::string url = server.serve("/roster.csv", body);
    for (const std::string& address : {url, " " + url + "\n", server.redirect("/old", url)}) {
        const DownloadResult result = fetch(address, {.maxBytes = body.size()});
        EXPECT_TRUE(result.ok()) << address;
        EXPECT_TRUE(result.text() == body) << address;
    }
}

TEST_F(Downloading, SaysWhyItFailedAndGivesNoBody) {
    using enum DownloadStatus;
    const std::string ok = "HTTP/1.1 200 OK\r\n";
    // With a limit of 100, the 101 bytes of "/unmeasured" come without a declared length and can
    // be found too large only as they arrive. "/cut" declares 50 bytes and sends 4, which counts
    // as a failure and not as a short body.
    const std::pair<std::string, DownloadStatus> cases[] = {
        {server.url("/missing"), HttpError},
        {server.serve("/broken", "sorry", 500), HttpError},
        {server.serve("/large", std::string(101, 'x')), TooLarge},
        {server.serveRaw("/unmeasured", ok + "\r\n" + std::string(101, 'x')), TooLarge},
        {server.serveRaw("/cut", ok + "Content-Length: 50\r\n\r\nhalf"), Unreachable},
        {server.redirect("/loop", "/loop"), Unreachable},
        {server.redirect("/sly", "file:///etc/passwd"), Unreachable},
        {"file:///etc/passwd", Unreachable},
        {"http://127.0.0.1:1/", Unreachable},
        {"", Unreachable},
    };
    for (const auto& [url, status] : cases) {
        const DownloadResult result = fetch(url, {.maxBytes = 100});
        EXPECT_EQ(result.status, status) << url;
        EXPECT_TRUE(result.body.empty()) << url;
    }
    EXPECT_EQ(fetch(server.stall("/silent"), {.timeOut = 30ms}).status, TimedOut);
}

TEST_F(Downloading, NeverCallsBackOnceCancelled) {
    const auto mustNotRun = [](const DownloadResult&) { ADD_FAILURE(); };
    // Cancelled before the loop has run. The second would fail for want of an address, and even
    // that must go unreported.
    downloads.get(server.serve("/a", "a"), mustNotRun).cancel();
    downloads.get("no address", mustNotRun).cancel();

    Download underWay = downloads.get(server.serve("/b", "b"), mustNotRun);
    // Waits until the server has seen the request, so that dropping the handle ends a transfer
    // already begun.
    ASSERT_TRUE(runUntil([&] { return std::ranges::count(server.requests(), "/b") == 1; }));
    underWay = {};

    // This fetch runs the loop again and so gives a stray callback its chance to show.
    EXPECT_EQ(fetch(server.serve("/c", "c")).text(), "c");
}

TEST_F(Downloading, ACallbackMayReplaceItsOwnDownload) {
    std::string received;
    // Assigning to the handle ends the download whose callback is running, yet the callback goes
    // on to use its captures and its argument, so both must outlive the assignment. "two" cannot
    // come first, since its answer needs the loop again.
    Download download = downloads.get(server.serve("/1", "one"), [&](const DownloadResult& first) {
        download = downloads.get(server.serve("/2", "two"),
                                 [&](const DownloadResult& second) { received += second.text(); });
        received += first.text();
    });
    ASSERT_TRUE(runUntil([&] { return !download.running(); }));
    EXPECT_EQ(received, "onetwo");
}

} // namespace
} // namespace zelvor
