/*
 * Runs a download as a Transfer that the returned handle owns. The Transfer gathers the body as it
 * arrives, and whichever comes first, the end, an error, a broken limit or the time-out, leads to
 * finish, which drops the reply and queues the callback. Destroying the handle destroys the
 * Transfer, which hangs up, and a callback still queued then finds nothing to call.
 */
#include "platform/downloads.h"

#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QPointer>
#include <QTimer>

#include <utility>

namespace zelvor {
namespace {

constexpr int maxRedirects = 8;

bool isWebAddress(const QUrl& url) {
    return url.isValid() && !url.host().isEmpty() &&
           (url.scheme() == "http" || url.scheme() == "https");
}

QNetworkRequest requestFor(const QUrl& url) {
    QNetworkRequest request(url);
    // Follows only http and https, and never from https down to http.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maxRedirects);
    return request;
}

int httpStatus(const QNetworkReply& reply) {
    return reply.attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
}

DownloadStatus outcomeOf(const QNetworkReply& reply) {
    // The HTTP status is looked at first, because Qt reports an error for a 404 as well, which
    // would otherwise pass for Unreachable.
    if (httpStatus(reply) >= 400)
        return DownloadStatus::HttpError;
    if (reply.error() != QNetworkReply::NoError)
        return DownloadStatus::Unreachable;
    return httpStatus(reply) / 100 == 2 ? DownloadStatus::Done : DownloadStatus::HttpError;
}

} // namespace

class Download::Transfer : public std::enable_shared_from_this<Transfer> {
public:
    Transfer(QNetworkAccessManager& manager, Downloads::Callback done, DownloadLimits limits)
        : manager_(manager), done_(std::move(done)), limits_(limits) {}
    ~Transfer() { hangUp(); }

    bool running() const { return done_ != nullptr; }

    void start(const QUrl& url) {
        if (!isWebAddress(url))
            return finish(DownloadStatus::Unreachable);
        reply_ = manager_.get(requestFor(url));
        QObject::connect(reply_, &QNetworkReply::readyRead, &listener_, [this] { receive(); });
        QObject::connect(reply_, &QNetworkReply::finished, &listener_, [this] {
            // Takes what arrived since the last readyRead. This may itself finish the transfer and
            // clear the reply, hence the test that follows.
            receive();
            if (reply_)
                finish(outcomeOf(*reply_));
        });
        QTimer::singleShot(limits_.timeOut, &listener_, [this] {
            if (reply_)
                finish(DownloadStatus::TimedOut);
        });
    }

private:
    void receive() {
        if (httpStatus(*reply_) >= 400)
            return finish(DownloadStatus::HttpError);
        // One byte too many is enough to know, however far a compressed body would unfold.
        const auto room = static_cast<qint64>(limits_.maxBytes - result_.body.size());
        // With a limit of 100 and 90 bytes held, up to 11 are asked for: 10 still fit, and an 11th
        // proves the body too large.
        const QByteArray chunk = reply_->read(room + 1);
        if (chunk.size() > room)
            return finish(DownloadStatus::TooLarge);
        result_.body.insert(result_.body.end(), chunk.begin(), chunk.end());
    }

    /// The callback gets an event of its own, so that nothing it destroys is still in use.
    void finish(DownloadStatus status) {
        // Hanging up first cuts off the reply's signals and makes the time-out do nothing, so no
        // second outcome can follow.
        hangUp();
        if (status != DownloadStatus::Done)
            result_ = {status, {}};
        // The locked pointer keeps the Transfer alive while the callback runs, even if that
        // destroys the handle. The exchange empties done_ beforehand, so running() is already
        // false inside the callback.
        const auto deliver = [weak = weak_from_this()] {
            if (const auto self = weak.lock())
                std::exchange(self->done_, nullptr)(std::move(self->result_));
        };
        QMetaObject::invokeMethod(&manager_, deliver, Qt::QueuedConnection);
    }

    void hangUp() {
        if (!reply_)
            return;
        reply_->disconnect(&listener_);
        // Aborting from inside one of the reply's own signals is not safe.
        const auto abort = [reply = reply_.data()] {
            if (reply->error() == QNetworkReply::NoError)
                reply->abort();
        };
        // Both the abort and the deletion wait for the event loop, the abort queued first so that
        // the reply still exists for it.
        QMetaObject::invokeMethod(reply_, abort, Qt::QueuedConnection);
        reply_->deleteLater();
        reply_.clear();
    }

    QNetworkAccessManager& manager_;
    Downloads::Callback done_;
    DownloadLimits limits_;
    DownloadResult result_;
    QPointer<QNetworkReply> reply_; ///< Owned by the manager, which may go first.
    // The context of the connections and the timer: once it is destroyed, none of their lambdas
    // can run with a dangling this.
    QObject listener_;
};

bool Download::running() const {
    return transfer_ && transfer_->running();
}

struct Downloads::Network {
    QNetworkAccessManager manager;
};

Downloads::Downloads() = default;
Downloads::~Downloads() = default;

Download Downloads::get(std::string_view url, Callback done, DownloadLimits limits) {
    if (!network_)
        network_ = std::make_unique<Network>();
    Download download;
    download.transfer_ =
        std::make_shared<Download::Transfer>(network_->manager, std::move(done), limits);
    // Started only now that a shared_ptr owns the Transfer, since finish needs weak_from_this,
    // even for an address refused at once.
    download.transfer_->start(QUrl(QString::fromUtf8(url.data(), std::ssize(url)).trimmed()));
    return download;
}

} // namespace zelvor
