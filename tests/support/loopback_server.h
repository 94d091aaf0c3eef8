// A web server on this machine, for tests that download. It runs in the test's own event loop.
#pragma once

#include "platform/bytes.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <fmt/format.h>

#include <chrono>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace zelvor {

/// Runs the event loop until `done` holds; false if it does not in time.
inline bool runUntil(const std::function<bool()>& done,
                     std::chrono::milliseconds patience = std::chrono::seconds(20)) {
    const QDeadlineTimer deadline(patience);
    QTimer wakeUp;
    wakeUp.start(5);
    while (!done() && !deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return done();
}

/// Any path that it was not told of is answered with 404. If the test has no Qt application, the
/// server brings one, so make it before whatever downloads.
class LoopbackServer {
public:
    LoopbackServer() {
        if (!QCoreApplication::instance())
            application_.emplace(argumentCount_, &programName_);
        if (!server_.emplace().listen(QHostAddress::LocalHost))
            throw std::runtime_error("cannot listen on the loopback address");
        QObject::connect(&*server_, &QTcpServer::newConnection, [this] { accept(); });
    }

    std::string url(const std::string& path) const {
        return fmt::format("http://127.0.0.1:{}{}", server_->serverPort(), path);
    }

    /// Each of these returns the path's address.
    std::string serve(const std::string& path, std::string_view body, int status = 200) {
        return serveRaw(path, response(status, body));
    }
    std::string serve(const std::string& path, const Bytes& body) {
        return serve(path, std::string(body.begin(), body.end()));
    }
    std::string redirect(const std::string& path, const std::string& location) {
        return serveRaw(path, response(302, "", "Location: " + location + "\r\n"));
    }
    /// Sends exactly these bytes and hangs up.
    std::string serveRaw(const std::string& path, std::string bytes) {
        answers_[path] = std::move(bytes);
        return url(path);
    }
    /// Takes the request and never answers.
    std::string stall(const std::string& path) {
        answers_[path] = std::nullopt;
        return url(path);
    }

    /// The paths asked for so far, in order.
    const std::vector<std::string>& requests() const { return requests_; }

private:
    static std::string response(int status, std::string_view body, std::string_view headers = "") {
        return fmt::format("HTTP/1.1 {} -\r\nConnection: close\r\nContent-Length: {}\r\n{}\r\n{}",
                           status, body.size(), headers, body);
    }

    void accept() {
        while (QTcpSocket* socket = server_->nextPendingConnection())
            QObject::connect(socket, &QTcpSocket::readyRead, [this, socket] { answer(*socket); });
    }

    void answer(QTcpSocket& socket) {
        if (!socket.peek(socket.bytesAvailable()).contains("\r\n\r\n"))
            return;
        const std::string path = socket.readAll().split(' ').value(1).toStdString();
        requests_.push_back(path);
        if (const auto bytes = answers_.contains(path) ? answers_[path] : response(404, "")) {
            socket.write(bytes->data(), std::ssize(*bytes));
            socket.disconnectFromHost();
        }
    }

    int argumentCount_ = 1;
    char name_[6] = "tests";
    char* programName_ = name_;
    std::optional<QCoreApplication> application_;
    std::map<std::string, std::optional<std::string>> answers_;
    std::vector<std::string> requests_;
    std::optional<QTcpServer> server_; ///< Made once there is an application.
};

} // namespace zelvor
