// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/SeatListener.h"

#include "net/Cpace.h"
#include "net/FrameLink.h"
#include "net/Handshake.h"
#include "net/HostCertificate.h"
#include "net/JoinCode.h"
#include "net/TlsStream.h"

#include <QHostAddress>
#include <QNetworkInterface>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QTcpServer>

#include <algorithm>
#include <limits>
#include <utility>

namespace qtt::net {

namespace {

constexpr int kStallMs = 10000; // a guest still at the door after this is dropped
constexpr int kPauseMs = 2000;  // the door stays shut this long after a wrong code
constexpr int kWrongCodesToRenew = 5;
constexpr std::size_t kMostAtDoor = 8; // guests being let in or turned away at once

// Hands each incoming connection over as it is, so the listener decides about it at once.
class Door final : public QTcpServer {
public:
    std::function<void(qintptr)> OnKnock;

protected:
    void incomingConnection(qintptr descriptor) override { OnKnock(descriptor); }
};

// A guest at the door: being let in (it has a handshake) or turned away.
struct Visitor {
    std::uint64_t id = 0;
    std::unique_ptr<TlsStream> stream;
    FrameReader reader{kMaxHandshakeMessage};
    std::unique_ptr<HostHandshake> handshake;
    Refusal refusal = Refusal::Busy; // for one without a handshake
    bool answered = false;           // said its last word; waits for the guest to hang up
};

QSslConfiguration HostTls(const HostCertificate& certificate) {
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setProtocol(QSsl::TlsV1_3OrLater);
    tls.setPeerVerifyMode(QSslSocket::VerifyNone);
    tls.setLocalCertificate(
        QSslCertificate(QByteArray::fromStdString(certificate.certificatePem), QSsl::Pem));
    tls.setPrivateKey(QSslKey(QByteArray::fromStdString(certificate.privateKeyPem), QSsl::Ec,
                              QSsl::Pem, QSsl::PrivateKey));
    return tls;
}

} // namespace

struct SeatListener::Impl {
    Impl(SeatListener& owner, GameIdentity game, Scheduler& scheduler)
        : owner(owner), game(std::move(game)), scheduler(scheduler) {
        door.OnKnock = [this](qintptr descriptor) { Knock(descriptor); };
    }

    bool Listen(std::uint16_t port);
    void Knock(qintptr descriptor);
    void Hear(std::uint64_t id, std::string_view bytes);
    void Seat(Visitor& visitor);
    void WrongCode(Visitor& visitor);
    Visitor* Find(std::uint64_t id);
    void Remove(std::uint64_t id, bool abort);

    SeatListener& owner;
    GameIdentity game;
    Scheduler& scheduler;
    Door door;
    std::optional<HostCertificate> certificate;
    std::string certificateSha256;
    QSslConfiguration tls;
    std::string code = MakeJoinCode();
    int wrongCodes = 0;
    std::int64_t pausedUntil = std::numeric_limits<std::int64_t>::min();
    std::vector<std::unique_ptr<Visitor>> visitors;
    std::uint64_t letIn = 0; // the one visitor being let in, 0 when none
    std::uint64_t lastId = 0;
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

bool SeatListener::Impl::Listen(std::uint16_t port) {
    if (game.fingerprint.size() > kMaxFingerprint || !cpace::CryptoReady() ||
        !QSslSocket::supportsSsl()) {
        return false;
    }
    if (!certificate) {
        certificate = MakeHostCertificate();
        if (!certificate) return false;
        certificateSha256 = cpace::Sha256(certificate->certificateDer);
        tls = HostTls(*certificate);
    }
    door.close();
    return door.listen(QHostAddress::Any, port);
}

void SeatListener::Impl::Knock(qintptr descriptor) {
    std::unique_ptr<TlsStream> stream = TlsStream::Accept(descriptor, tls);
    if (!stream) return;
    if (visitors.size() >= kMostAtDoor) {
        stream->Abort();
        return;
    }
    auto visitor = std::make_unique<Visitor>();
    const std::uint64_t id = visitor->id = ++lastId;
    if (letIn != 0) {
        visitor->refusal = Refusal::Busy;
    } else if (scheduler.NowMs() < pausedUntil) {
        visitor->refusal = Refusal::Paused;
    } else {
        visitor->handshake = std::make_unique<HostHandshake>(game, code, certificateSha256);
        letIn = id;
    }
    stream->OnBytes = [this, id](std::string_view bytes) { Hear(id, bytes); };
    stream->OnEnded = [this, id](const std::string&) { Remove(id, false); };
    visitor->stream = std::move(stream);
    visitors.push_back(std::move(visitor));
    const std::weak_ptr<int> guard = alive;
    scheduler.After(kStallMs, [this, guard, id] {
        if (!guard.expired()) Remove(id, true);
    });
}

void SeatListener::Impl::Hear(std::uint64_t id, std::string_view bytes) {
    Visitor* visitor = Find(id);
    if (visitor == nullptr) return;
    visitor->reader.Feed(bytes);
    while (const std::optional<std::string> message = visitor->reader.Next()) {
        if (visitor->answered) continue;
        if (!visitor->handshake) {
            // The hello is read before the refusal goes out, so no unread byte makes the
            // guest's system reset the line before the guest has read why.
            visitor->stream->Write(Frame(RefusalMessage(visitor->refusal)));
            visitor->answered = true;
            continue;
        }
        const HostHandshake::Step step = visitor->handshake->Receive(*message);
        if (!step.reply.empty()) visitor->stream->Write(Frame(step.reply));
        switch (step.state) {
        case HostHandshake::Step::State::Waiting: continue;
        case HostHandshake::Step::State::Seated: Seat(*visitor); return;
        case HostHandshake::Step::State::WrongCode: WrongCode(*visitor); return;
        case HostHandshake::Step::State::OtherGame:
            visitor->answered = true;
            letIn = 0;
            continue;
        case HostHandshake::Step::State::Broken: Remove(id, true); return;
        }
    }
    if (visitor->reader.Broken()) Remove(id, true);
}

void SeatListener::Impl::Seat(Visitor& visitor) {
    auto link = std::make_unique<FrameLink>(std::move(visitor.stream), std::move(visitor.reader),
                                            scheduler);
    Remove(visitor.id, false);
    wrongCodes = 0;
    const auto handler = owner.OnSeated;
    if (handler) handler(std::move(link));
}

void SeatListener::Impl::WrongCode(Visitor& visitor) {
    visitor.answered = true;
    visitor.handshake.reset();
    letIn = 0;
    pausedUntil = scheduler.NowMs() + kPauseMs;
    const bool renew = ++wrongCodes >= kWrongCodesToRenew;
    if (renew) {
        wrongCodes = 0;
        const std::string old = code;
        while (code == old) code = MakeJoinCode();
    }
    const std::string peer = visitor.stream->PeerAddress();
    const std::weak_ptr<int> guard = alive;
    const auto wrong = owner.OnWrongCode;
    if (wrong) wrong(peer);
    if (!renew || guard.expired()) return;
    const auto renewed = owner.OnNewCode;
    if (renewed) renewed(code);
}

Visitor* SeatListener::Impl::Find(std::uint64_t id) {
    const auto found = std::find_if(visitors.begin(), visitors.end(),
                                    [id](const auto& visitor) { return visitor->id == id; });
    return found == visitors.end() ? nullptr : found->get();
}

void SeatListener::Impl::Remove(std::uint64_t id, bool abort) {
    const auto found = std::find_if(visitors.begin(), visitors.end(),
                                    [id](const auto& visitor) { return visitor->id == id; });
    if (found == visitors.end()) return;
    if (letIn == id) letIn = 0;
    // The stream goes after the list is put right, for its end may be running it.
    std::unique_ptr<Visitor> visitor = std::move(*found);
    visitors.erase(found);
    if (visitor->stream && abort) visitor->stream->Abort();
}

SeatListener::SeatListener(GameIdentity game, Scheduler* scheduler)
    : impl_(std::make_unique<Impl>(*this, std::move(game),
                                   scheduler != nullptr ? *scheduler : EventLoopScheduler())) {}

SeatListener::~SeatListener() = default;

bool SeatListener::Listen(std::uint16_t port) { return impl_->Listen(port); }

std::uint16_t SeatListener::Port() const {
    return impl_->door.isListening() ? impl_->door.serverPort() : 0;
}

std::string SeatListener::Code() const { return impl_->code; }

void SeatListener::RenewCode() {
    const std::string old = impl_->code;
    while (impl_->code == old) impl_->code = MakeJoinCode();
    impl_->wrongCodes = 0;
}

std::vector<std::string> SeatListener::Addresses() const {
    return AddressesToJoinAt(ThisMachinesInterfaces(), Port());
}

} // namespace qtt::net
