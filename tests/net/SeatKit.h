// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// Seats over real TLS on this machine's loopback: a host, guests that join it, and guests and
// go-betweens that misbehave on purpose. Every wait is for a real event, with a cap only so
// that a fault fails the test instead of hanging it.

#include "ManualScheduler.h"
#include "net/FrameReader.h"
#include "net/Link.h"
#include "net/SeatConnector.h"
#include "net/SeatListener.h"

#include <QSslConfiguration>
#include <QSslSocket>
#include <QTcpServer>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace qtt::net::test {

inline const GameIdentity kGame{"quarn tac toe 3.0 / rules 1"};

// Handles events until `done` holds; false if it never does.
bool WaitFor(const std::function<bool()>& done);

// A code that is not `code`.
std::string OtherCode(const std::string& code);

// What a link has told its caller.
struct LinkLog {
    std::vector<std::string> messages;
    std::vector<std::string> closed;
    void Watch(Link& link);
};

struct JoinResult {
    std::unique_ptr<Link> link;
    std::optional<JoinFailure> failure;
    std::string detail;
};

// Joins `port` on the loopback and waits for the outcome.
JoinResult JoinLoopback(std::uint16_t port, const std::string& code, Scheduler& clock,
                        const GameIdentity& game = kGame);
// Starts a join or a return on `guest` and waits for its outcome.
JoinResult Await(SeatConnector& guest, const std::function<void()>& start);

// A second address of the loopback: another computer, as far as the door can tell.
inline constexpr const char* kElsewhere = "127.0.0.2";

// A host on a hand-turned clock, with a log of what it reported.
class TestHost {
public:
    TestHost();
    ManualScheduler clock;
    SeatListener listener{kGame, &clock};
    std::vector<std::unique_ptr<Link>> seated;
    std::vector<std::string> wrongCodes;
    std::vector<std::string> newCodes;
    std::vector<std::string> turnedAway;
};

// A TLS client that does only what the test says.
class RawGuest {
public:
    // From `from`, one of the loopback's addresses.
    explicit RawGuest(std::uint16_t port, QSsl::SslProtocol protocol = QSsl::TlsV1_3OrLater,
                      const char* from = "127.0.0.1");
    bool WaitSecured();
    // Until the other side has hung up.
    bool WaitGone();
    // Proves `code` as a guest would, message by message; afterwards the line is the test's.
    bool Join(const std::string& code);
    // Proves `code` up to the guest's confirmation, which it gives back unsent.
    std::optional<std::string> Begin(const std::string& code);
    QSslSocket socket;

private:
    std::optional<std::string> NextMessage(FrameReader& reader);
};

// A TLS server with a certificate of its own, speaking only `protocol`.
QSslConfiguration ServerTls(QSsl::SslProtocol protocol);

// Takes TLS connections speaking only `protocol`, and says nothing.
class MuteTlsServer final : public QTcpServer {
public:
    explicit MuteTlsServer(QSsl::SslProtocol protocol) : tls_(ServerTls(protocol)) {}

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    QSslConfiguration tls_;
};

// Shows guests a certificate of its own and passes everything on between them and the host:
// a man in the middle.
class Impostor final : public QTcpServer {
public:
    explicit Impostor(std::uint16_t hostPort);

protected:
    void incomingConnection(qintptr descriptor) override;

private:
    std::uint16_t hostPort_;
    QSslConfiguration tls_;
};

} // namespace qtt::net::test
