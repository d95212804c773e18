// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "SeatKit.h"

#include "net/Cpace.h"
#include "net/Handshake.h"
#include "net/HostCertificate.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QSslKey>
#include <QTimer>

#include <gtest/gtest.h>

namespace qtt::net::test {

namespace {

// Far beyond any of these events on a loaded machine; reached only when one never comes.
constexpr int kEventCapMs = 30000;

// QueryPeer asks for the host's certificate but lets the connection go on when no authority
// vouches for it. The guests here hash that certificate into the handshake instead.
QSslConfiguration GuestTls() {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_3OrLater);
    tls.setPeerVerifyMode(QSslSocket::QueryPeer);
    return tls;
}

} // namespace

// Tests the condition before the cap, so one that already holds returns true without running any
// events. It is tested again after each batch of events, and must therefore be cheap and
// repeatable.
bool WaitFor(const std::function<bool()>& done) {
    const QDeadlineTimer cap(kEventCapMs);
    QTimer wake; // so that a wait for events that never come still ends
    wake.start(kEventCapMs);
    while (!done()) {
        if (cap.hasExpired()) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
        // Sockets that were let go are freed here, as the main loop would.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
    return true;
}

// Changes only the last digit, so the length stays: "123456" gives "123457", and "123459" wraps to
// "123450". The code must not be empty.
std::string OtherCode(const std::string& code) {
    std::string other = code;
    other.back() = other.back() == '9' ? '0' : static_cast<char>(other.back() + 1);
    return other;
}

// The handlers hold a pointer to this log, so it must outlive the link or the handlers must be
// replaced first.
void LinkLog::Watch(Link& link) {
    link.OnMessage = [this](std::string_view message) { messages.emplace_back(message); };
    link.OnClosed = [this](const std::string& why) { closed.push_back(why); };
}

// The handlers are set before start runs, so even an outcome reported from inside it is caught.
// After a timeout the result comes back as it was constructed, with no link.
JoinResult Await(SeatConnector& guest, const std::function<void()>& start) {
    JoinResult result;
    bool done = false;
    guest.OnJoined = [&](std::unique_ptr<Link> link) {
        result.link = std::move(link);
        done = true;
    };
    guest.OnFailed = [&](JoinFailure failure, const std::string& detail) {
        result.failure = failure;
        result.detail = detail;
        done = true;
    };
    start();
    EXPECT_TRUE(WaitFor([&] { return done; })) << "the join never ended";
    // Both handlers refer to locals of this call, and the connector may live on, so they are
    // cleared before returning.
    guest.OnJoined = nullptr;
    guest.OnFailed = nullptr;
    return result;
}

JoinResult JoinLoopback(std::uint16_t port, const std::string& code, Scheduler& clock,
                        const GameIdentity& game) {
    SeatConnector guest(game, &clock);
    return Await(guest, [&] { guest.Join({"127.0.0.1", port}, code); });
}

TestHost::TestHost() {
    listener.OnSeated = [this](std::unique_ptr<Link> link) { seated.push_back(std::move(link)); };
    listener.OnWrongCode = [this](const std::string& peer) { wrongCodes.push_back(peer); };
    listener.OnNewCode = [this](const std::string& code) { newCodes.push_back(code); };
    listener.OnTurnedAway = [this](const std::string& peer) { turnedAway.push_back(peer); };
}

RawGuest::RawGuest(std::uint16_t port, QSsl::SslProtocol protocol, const char* from) {
    QSslConfiguration tls = GuestTls();
    tls.setProtocol(protocol);
    socket.setSslConfiguration(tls);
    // Bound before connecting, so that the host sees the connection come from the address the test
    // chose.
    socket.bind(QHostAddress(QString::fromLatin1(from)));
    socket.connectToHostEncrypted("127.0.0.1", port);
}

// The wait also ends when the connection fails, so its result says nothing about encryption; the
// socket is asked again afterwards.
bool RawGuest::WaitSecured() {
    WaitFor([this] {
        return socket.isEncrypted() || socket.state() == QAbstractSocket::UnconnectedState;
    });
    return socket.isEncrypted();
}

bool RawGuest::WaitGone() {
    return WaitFor([this] { return socket.state() == QAbstractSocket::UnconnectedState; });
}

// The caller keeps the reader between calls, because one read may bring the end of one frame and
// the start of the next. The reader is tried before the socket's state, so a message that arrived
// just before a disconnect is still returned. Empty means the connection ended or the wait ran
// out.
std::optional<std::string> RawGuest::NextMessage(FrameReader& reader) {
    std::optional<std::string> message;
    WaitFor([&] {
        const QByteArray bytes = socket.readAll();
        reader.Feed(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
        message = reader.Next();
        return message || socket.state() != QAbstractSocket::ConnectedState;
    });
    return message;
}

// Runs the handshake up to the guest's last message and returns that message unsent, so a test can
// choose when, or whether, to send it. Empty if the connection or the handshake stops earlier.
std::optional<std::string> RawGuest::Begin(const std::string& code) {
    if (!WaitSecured()) return std::nullopt;
    const QByteArray der = socket.peerCertificate().toDer();
    GuestHandshake handshake(kGame, code,
                             cpace::Sha256(std::string_view(der.constData(), der.size())));
    socket.write(QByteArray::fromStdString(Frame(handshake.Hello())));
    FrameReader reader(kMaxHandshakeMessage);
    std::string reply;
    for (int step = 0; step < 2; ++step) { // the welcome, then the host's share
        const std::optional<std::string> message = NextMessage(reader);
        if (!message) return std::nullopt;
        reply = handshake.Receive(*message).reply;
        if (reply.empty()) return std::nullopt;
        // Only the first reply, the guest's share, is sent; the second is the one handed back.
        if (step == 0) socket.write(QByteArray::fromStdString(Frame(reply)));
    }
    return reply;
}

bool RawGuest::Join(const std::string& code) {
    if (!WaitSecured()) return false;
    const QByteArray der = socket.peerCertificate().toDer();
    GuestHandshake handshake(kGame, code,
                             cpace::Sha256(std::string_view(der.constData(), der.size())));
    socket.write(QByteArray::fromStdString(Frame(handshake.Hello())));
    FrameReader reader(kMaxHandshakeMessage);
    for (;;) {
        const std::optional<std::string> message = NextMessage(reader);
        if (!message) return false;
        const GuestHandshake::Step step = handshake.Receive(*message);
        // Sent before the state is looked at, so a reply that comes with a final state still goes
        // out.
        if (!step.reply.empty()) socket.write(QByteArray::fromStdString(Frame(step.reply)));
        if (step.state != GuestHandshake::Step::State::Waiting) {
            return step.state == GuestHandshake::Step::State::Joined;
        }
    }
}

QSslConfiguration ServerTls(QSsl::SslProtocol protocol) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    const std::optional<HostCertificate> own = MakeHostCertificate();
    EXPECT_TRUE(own);
    // EXPECT_TRUE records a failure but does not stop the function, so this return keeps the empty
    // optional from being read below.
    if (!own) return tls;
    tls.setProtocol(protocol);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setLocalCertificate(
        QSslCertificate(QByteArray::fromStdString(own->certificatePem), QSsl::Pem));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(own->privateKeyPem), QSsl::Ec));
    return tls;
}

// Completes the TLS handshake but never reads or answers what the guest sends, which leaves a
// guest waiting on a secured connection. The server is the socket's parent and frees it.
void MuteTlsServer::incomingConnection(qintptr descriptor) {
    auto* socket = new QSslSocket(this);
    socket->setSocketDescriptor(descriptor);
    socket->setSslConfiguration(tls_);
    socket->startServerEncryption();
}

Impostor::Impostor(std::uint16_t hostPort)
    : hostPort_(hostPort), tls_(ServerTls(QSsl::TlsV1_3OrLater)) {}

// Joins two separate TLS sessions, one with the guest and one with the real host, and copies the
// decrypted bytes across unchanged. The guest is shown this server's certificate rather than the
// host's, so it hashes a different one into its handshake, and even the right code does not match.
void Impostor::incomingConnection(qintptr descriptor) {
    auto* guestSide = new QSslSocket(this);
    auto* hostSide = new QSslSocket(this);
    guestSide->setSocketDescriptor(descriptor);
    guestSide->setSslConfiguration(tls_);
    hostSide->setSslConfiguration(GuestTls());
    // Written before the other side is secured, bytes wait in the socket until it is.
    connect(guestSide, &QSslSocket::readyRead, hostSide,
            [guestSide, hostSide] { hostSide->write(guestSide->readAll()); });
    connect(hostSide, &QSslSocket::readyRead, guestSide,
            [guestSide, hostSide] { guestSide->write(hostSide->readAll()); });
    // Either side's end closes the other. Disconnecting a socket that is already unconnected does
    // nothing, so the two connections do not set each other off in a loop.
    connect(hostSide, &QSslSocket::disconnected, guestSide, &QSslSocket::disconnectFromHost);
    connect(guestSide, &QSslSocket::disconnected, hostSide, &QSslSocket::disconnectFromHost);
    guestSide->startServerEncryption();
    hostSide->connectToHostEncrypted("127.0.0.1", hostPort_);
}

} // namespace qtt::net::test
