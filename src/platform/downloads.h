// Fetches files over HTTP and HTTPS while the game goes on.
#pragma once

#include "platform/bytes.h"

#include <chrono>
#include <cstddef>
#include <functional>
#include <memory>
#include <string_view>

namespace zelvor {

enum class DownloadStatus {
    Done,
    Unreachable, ///< Not an http(s) address, no such host, or the connection broke.
    HttpError,   ///< The server answered with a status other than 2xx.
    TooLarge,
    TimedOut,
};

struct DownloadResult {
    DownloadStatus status = DownloadStatus::Done;
    Bytes body; ///< Empty unless the status is Done.

    bool ok() const { return status == DownloadStatus::Done; }
    std::string_view text() const {
        return {reinterpret_cast<const char*>(body.data()), body.size()};
    }
};

struct DownloadLimits {
    std::size_t maxBytes = 8 << 20;
    std::chrono::milliseconds timeOut{30'000}; ///< For the whole download, in real time.
};

/// A download under way. Destroying it, or assigning to it, cancels the download.
class [[nodiscard]] Download {
public:
    Download() = default;
    Download(Download&&) = default;
    Download& operator=(Download&&) = default;

    /// True until it is cancelled or its callback is called.
    bool running() const;
    void cancel() { transfer_.reset(); }

private:
    friend class Downloads;
    class Transfer;

    std::shared_ptr<Transfer> transfer_;
};

class Downloads {
public:
    using Callback = std::function<void(DownloadResult)>;

    Downloads();
    ~Downloads();

    /// Calls `done` once, from the event loop, unless the download is cancelled first. The
    /// callback may destroy its own handle and start other downloads.
    Download get(std::string_view url, Callback done, DownloadLimits limits = {});

private:
    struct Network;

    std::unique_ptr<Network> network_; ///< Made by the first download: it is slow to start.
};

} // namespace zelvor
