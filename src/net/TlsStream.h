// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once
// The TLS 1.3 end of a connection, host's or guest's; only the listener and the connector see
// it, so Qt stays out of the headers the game includes.

#include "net/ByteStream.h"

#include <QObject>
#include <QSslConfiguration>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

class QSslSocket;

namespace qtt::net {

class TlsStream final : public ByteStream {
public:
    // The host's end of a connection that came in on `descriptor`; nothing when the descriptor
    // is no socket.
    static std::unique_ptr<TlsStream> Accept(qintptr descriptor, const QSslConfiguration& host);
    // The guest's end, on its way to `host`; it takes any certificate, which the join code
    // then vouches for.
    static std::unique_ptr<TlsStream> Connect(const std::string& host, std::uint16_t port);
    ~TlsStream() override;
    TlsStream(const TlsStream&) = delete;
    TlsStream& operator=(const TlsStream&) = delete;

    void Write(std::string_view bytes) override;
    void Close() override;
    bool Flush(int ms) override;
    // Hangs up at once, dropping what was not sent yet; no callbacks after this.
    void Abort();
    std::string PeerAddress() const override;
    std::uint64_t BytesOnWire() const override;
    std::size_t Unsent() const override;
    void Soon(std::function<void()> task) override;

    bool Secured() const { return secured_; }
    // The other side spoke no TLS 1.3.
    bool TlsFailed() const { return tlsFailed_; }
    // SHA-256 of the DER of the certificate the host showed; empty when there was none.
    std::string PeerCertificateSha256() const;

    // TLS 1.3 is up: bytes may go both ways.
    std::function<void()> OnSecured;

private:
    explicit TlsStream(QSslSocket* socket);
    void Watch();
    void Secure();
    void Read();
    void End(const std::string& why);
    void Retire(bool gracefully);
    void Count() const;

    QSslSocket* socket_;
    QObject context_; // the socket's signals and the posted tasks end with it
    std::string peer_;
    bool secured_ = false;
    bool tlsFailed_ = false;
    bool ended_ = false; // no more callbacks
    mutable std::uint64_t bytesOnWire_ = 0;
    mutable std::uint64_t bytesPlain_ = 0; // where the system does not count: ours, without TLS
    std::shared_ptr<int> alive_ = std::make_shared<int>(0);
};

} // namespace qtt::net
