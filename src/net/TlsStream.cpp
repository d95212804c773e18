// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/TlsStream.h"

#include "net/Cpace.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QHostAddress>
#include <QSslSocket>
#include <QTimer>

#include <unistd.h>
#if defined(__linux__)
#include <linux/tcp.h>
#include <netinet/in.h>
#include <sys/socket.h>
#endif

#include <cstddef>
#include <cstdint>
#include <optional>
#include <utility>

namespace qtt::net {

namespace {

// Decrypted bytes waiting to be read: a peer that floods is read a piece at a time.
constexpr qint64 kReadBuffer = qint64{256} * 1024;
// A socket hanging up gracefully gets this long to see its last bytes out.
constexpr int kLingerMs = 5000;

std::string ShownAddress(const QHostAddress& address) {
    bool mapped = false;
    const quint32 ipv4 = address.toIPv4Address(&mapped);
    if (mapped) return QHostAddress(ipv4).toString().toStdString();
    return address.toString().toStdString();
}

#if defined(__linux__)
// What each segment carries besides its payload: an Ethernet header, an IP header and a TCP
// header, with timestamps when the two sides agreed on them.
constexpr std::uint64_t kEthernet = 14, kIpv4 = 20, kIpv6 = 40, kTcp = 20, kTimestamps = 12;

bool OverIpv6(int descriptor) {
    sockaddr_storage peer{};
    socklen_t size = sizeof peer;
    if (getpeername(descriptor, reinterpret_cast<sockaddr*>(&peer), &size) != 0) return false;
    if (peer.ss_family != AF_INET6) return false;
    const auto& v6 = reinterpret_cast<const sockaddr_in6&>(peer);
    return !IN6_IS_ADDR_V4MAPPED(&v6.sin6_addr); // a mapped address goes as IPv4
}
#endif

// Bytes of the Ethernet frames a TCP socket's connection has put on the wire both ways, as the
// kernel counts its segments and their payload (TLS records, handshakes and bare
// acknowledgements included); nothing where the system does not tell.
std::optional<std::uint64_t> TcpBytesOnWire(int descriptor) {
#if defined(__linux__)
    tcp_info info{};
    socklen_t size = sizeof info;
    if (descriptor < 0 || getsockopt(descriptor, IPPROTO_TCP, TCP_INFO, &info, &size) != 0) {
        return std::nullopt;
    }
    // Older kernels fill a shorter structure, without these counters.
    if (size < offsetof(tcp_info, tcpi_bytes_sent) + sizeof info.tcpi_bytes_sent) {
        return std::nullopt;
    }
    const std::uint64_t header = kEthernet + (OverIpv6(descriptor) ? kIpv6 : kIpv4) + kTcp +
                                 ((info.tcpi_options & TCPI_OPT_TIMESTAMPS) ? kTimestamps : 0);
    const std::uint64_t segments = std::uint64_t{info.tcpi_segs_out} + info.tcpi_segs_in;
    // What went out, retransmissions included, whether or not the other side has acknowledged
    // it yet: a count read just after the other side has read everything includes all of it.
    return info.tcpi_bytes_sent + info.tcpi_bytes_received + segments * header;
#else
    (void)descriptor;
    return std::nullopt;
#endif
}

} // namespace

TlsStream::TlsStream(QSslSocket* socket) : socket_(socket) {
    socket_->setReadBufferSize(kReadBuffer);
    // A click and the change it makes are a few dozen bytes each: they go at once, not after the
    // other side's delayed acknowledgement of the last ones.
    socket_->setSocketOption(QAbstractSocket::LowDelayOption, 1);
    Watch();
}

std::unique_ptr<TlsStream> TlsStream::Accept(qintptr descriptor, const QSslConfiguration& host) {
    auto* socket = new QSslSocket;
    if (!socket->setSocketDescriptor(descriptor)) {
        delete socket;
        ::close(static_cast<int>(descriptor));
        return nullptr;
    }
    socket->setSslConfiguration(host);
    std::unique_ptr<TlsStream> stream(new TlsStream(socket));
    stream->peer_ = ShownAddress(socket->peerAddress());
    socket->startServerEncryption();
    return stream;
}

std::unique_ptr<TlsStream> TlsStream::Connect(const std::string& host, std::uint16_t port) {
    auto* socket = new QSslSocket;
    QSslConfiguration guest = QSslConfiguration::defaultConfiguration();
    guest.setProtocol(QSsl::TlsV1_3OrLater);
    // Asked for but not checked here: the join code checks it.
    guest.setPeerVerifyMode(QSslSocket::QueryPeer);
    socket->setSslConfiguration(guest);
    std::unique_ptr<TlsStream> stream(new TlsStream(socket));
    stream->peer_ = host;
    // Options wait for a socket to exist.
    QObject::connect(socket, &QSslSocket::connected, &stream->context_,
                     [socket] { socket->setSocketOption(QAbstractSocket::LowDelayOption, 1); });
    socket->connectToHostEncrypted(QString::fromStdString(host), port);
    return stream;
}

TlsStream::~TlsStream() { Retire(true); }

void TlsStream::Watch() {
    QObject::connect(socket_, &QSslSocket::encrypted, &context_, [this] { Secure(); });
    QObject::connect(socket_, &QSslSocket::readyRead, &context_, [this] { Read(); });
    QObject::connect(socket_, &QSslSocket::sslErrors, &context_, [this] {
        // Only a broken handshake gets here: no certificate is checked.
        tlsFailed_ = true;
    });
    QObject::connect(socket_, &QSslSocket::errorOccurred, &context_,
                     [this](QAbstractSocket::SocketError error) {
                         if (error == QAbstractSocket::SslHandshakeFailedError ||
                             error == QAbstractSocket::SslInternalError ||
                             error == QAbstractSocket::SslInvalidUserDataError) {
                             tlsFailed_ = !secured_;
                         }
                         if (error == QAbstractSocket::RemoteHostClosedError && secured_) {
                             End("the other seat left");
                         } else {
                             End(socket_->errorString().toStdString());
                         }
                     });
    QObject::connect(socket_, &QSslSocket::disconnected, &context_, [this] {
        End(secured_ ? "the other seat left" : "the connection was closed");
    });
}

void TlsStream::Secure() {
    if (socket_->sessionProtocol() != QSsl::TlsV1_3) {
        tlsFailed_ = true;
        End("the other side offers no TLS 1.3");
        return;
    }
    secured_ = true;
    const QHostAddress peer = socket_->peerAddress();
    if (!peer.isNull()) peer_ = ShownAddress(peer);
    const std::weak_ptr<int> guard = alive_;
    const auto handler = OnSecured;
    if (handler) handler();
    // Bytes may have come with the end of the handshake, before anyone listened.
    if (!guard.expired() && !ended_ && socket_->bytesAvailable() > 0) Read();
}

void TlsStream::Read() {
    if (ended_ || !secured_) return;
    const QByteArray bytes = socket_->readAll();
    if (bytes.isEmpty()) return;
    bytesPlain_ += static_cast<std::uint64_t>(bytes.size());
    Count();
    const auto handler = OnBytes;
    if (handler)
        handler(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

void TlsStream::End(const std::string& why) {
    if (ended_) return;
    ended_ = true;
    Count();
    const auto handler = OnEnded;
    if (handler) handler(why);
}

void TlsStream::Write(std::string_view bytes) {
    if (socket_ == nullptr || ended_ || !secured_) return;
    socket_->write(bytes.data(), static_cast<qint64>(bytes.size()));
    bytesPlain_ += bytes.size();
    Count();
}

void TlsStream::Close() {
    ended_ = true;
    Retire(true);
}

bool TlsStream::Flush(int ms) {
    if (socket_ == nullptr) return true;
    QDeadlineTimer deadline(ms);
    while (socket_->bytesToWrite() + socket_->encryptedBytesToWrite() > 0) {
        if (deadline.hasExpired() ||
            !socket_->waitForBytesWritten(static_cast<int>(deadline.remainingTime())))
            return false;
    }
    return true;
}

void TlsStream::Abort() {
    ended_ = true;
    Retire(false);
}

void TlsStream::Retire(bool gracefully) {
    if (socket_ == nullptr) return;
    Count();
    QSslSocket* socket = std::exchange(socket_, nullptr);
    QObject::disconnect(socket, nullptr, &context_, nullptr);
    // Whatever happens to the socket from now on, it goes with the application at the latest.
    socket->setParent(QCoreApplication::instance());
    // Not now: this may run inside one of the socket's own signals, and its TLS backend is
    // still at work under it.
    QMetaObject::invokeMethod(
        socket,
        [socket, gracefully] {
            if (gracefully && socket->state() == QAbstractSocket::ConnectedState) {
                socket->disconnectFromHost();
            } else {
                socket->abort();
            }
            if (socket->state() == QAbstractSocket::UnconnectedState) {
                socket->deleteLater();
                return;
            }
            QObject::connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
            QTimer::singleShot(kLingerMs, socket, [socket] { socket->deleteLater(); });
        },
        Qt::QueuedConnection);
}

void TlsStream::Count() const {
    if (socket_ == nullptr) return;
    if (const auto counted = TcpBytesOnWire(static_cast<int>(socket_->socketDescriptor()))) {
        bytesOnWire_ = *counted;
    }
}

std::string TlsStream::PeerAddress() const { return peer_; }

std::size_t TlsStream::Unsent() const {
    return static_cast<std::size_t>(socket_->bytesToWrite() + socket_->encryptedBytesToWrite());
}

std::uint64_t TlsStream::BytesOnWire() const {
    Count();
    return bytesOnWire_ > 0 ? bytesOnWire_ : bytesPlain_;
}

void TlsStream::Soon(std::function<void()> task) {
    QMetaObject::invokeMethod(&context_, std::move(task), Qt::QueuedConnection);
}

std::string TlsStream::PeerCertificateSha256() const {
    if (socket_ == nullptr) return {};
    const QByteArray der = socket_->peerCertificate().toDer();
    if (der.isEmpty()) return {};
    return cpace::Sha256(std::string_view(der.constData(), static_cast<std::size_t>(der.size())));
}

} // namespace qtt::net
