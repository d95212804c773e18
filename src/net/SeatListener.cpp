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

#include <sodium.h>

#include <algorithm>
#include <map>
#include <utility>

namespace qtt::net {

namespace {

constexpr int kHelloMs = 3000;  // a guest that has not said hello by then is dropped
constexpr int kStallMs = 10000; // a guest still at the door after this is dropped
// After a wrong code from a place the door stays shut to that place for 2 s; past the five
// that change the code, twice as long after each further one, up to a minute, so that one
// place cannot keep the code changing under the guests who read it. A place forgets its wrong
// codes ten minutes after the last one.
constexpr int kPauseMs = 2000;
constexpr int kLongestPauseMs = 60000;
constexpr int kForgetMs = 600000;
constexpr std::size_t kPlacesRemembered = 1024;
constexpr int kWrongCodesToRenew = 5;
constexpr std::size_t kMostAtDoor = 8;       // guests being let in or turned away at once
constexpr std::size_t kMostFromOnePlace = 2; // of them from one place
// What a seated guest may send: a player's clicks and keys, with room for a burst of them.
constexpr std::size_t kGuestBytesPerSecond = 4096;
constexpr std::size_t kGuestBurstBytes = 16384;

// Hands each incoming connection over as it is, so the listener decides about it at once.
class ConnectionServer final : public QTcpServer {
public:
    std::function<void(qintptr)> OnConnection;

protected:
    void incomingConnection(qintptr descriptor) override { OnConnection(descriptor); }
};

// A guest at the door: being let in (it has a handshake) or turned away.
struct Visitor {
    std::uint64_t id = 0;
    std::string place;
    std::unique_ptr<TlsStream> stream;
    FrameReader reader{kMaxHandshakeMessage};
    std::unique_ptr<HostHandshake> handshake;
    Refusal refusal = Refusal::Busy; // for one without a handshake
    bool heard = false;              // has said hello
    bool answered = false;           // said its last word; waits for the guest to hang up
};

// What the door remembers of a place that gave wrong codes.
struct Strikes {
    int count = 0;
    std::int64_t pausedUntil = 0;
    std::int64_t last = 0;
};

// Where a guest comes from, as far as fairness goes: an IPv4 address, or the /64 network of an
// IPv6 one, which one computer commonly holds whole.
std::string PlaceOf(const std::string& peer) {
    const QHostAddress address(QString::fromStdString(peer));
    bool v4 = false;
    const quint32 ipv4 = address.toIPv4Address(&v4);
    if (v4) return QHostAddress(ipv4).toString().toStdString();
    if (address.protocol() != QAbstractSocket::IPv6Protocol) return peer;
    const Q_IPV6ADDR bytes = address.toIPv6Address();
    return std::string(reinterpret_cast<const char*>(bytes.c), 8);
}

// Guests are asked for no certificate; they prove themselves by the code. The key type given here
// must match the P-256 key from MakeHostCertificate.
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
        server.OnConnection = [this](qintptr descriptor) { TakeConnection(descriptor); };
    }
    ~Impl() { sodium_memzero(seat.key.data(), seat.key.size()); }

    bool Listen(std::uint16_t port);
    void TakeConnection(qintptr descriptor);
    void Hear(std::uint64_t id, std::string_view bytes);
    void Answer(Visitor& visitor, const HostHandshake::Step& step);
    void Seat(Visitor& visitor);
    void WrongCode(Visitor& visitor);
    void TurnedAway(Visitor& visitor);
    void RenewCode();
    bool Paused(const std::string& place);
    void Strike(const std::string& place);
    std::size_t From(const std::string& place, bool lettingIn) const;
    void Later(int ms, std::uint64_t id, bool (*keep)(const Visitor&));
    Visitor* Find(std::uint64_t id);
    void Remove(std::uint64_t id, bool abort);

    SeatListener& owner;
    GameIdentity game;
    Scheduler& scheduler;
    ConnectionServer server;
    std::optional<HostCertificate> certificate;
    std::string certificateSha256;
    QSslConfiguration tls;
    std::string code = MakeJoinCode();
    int wrongCodes = 0;
    SeatState seat;
    std::map<std::string, Strikes> strikes;
    std::vector<std::unique_ptr<Visitor>> visitors;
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
    server.close();
    return server.listen(QHostAddress::Any, port);
}

// Visitors from `place`; with `lettingIn`, only those with a handshake under way.
std::size_t SeatListener::Impl::From(const std::string& place, bool lettingIn) const {
    return static_cast<std::size_t>(
        std::count_if(visitors.begin(), visitors.end(), [&](const auto& visitor) {
            return visitor->place == place && (!lettingIn || visitor->handshake);
        }));
}

// Each place has one handshake at a time and a short queue, so that no other place's guest
// waits on it: a stalled or silent connection holds up only its own place.
void SeatListener::Impl::TakeConnection(qintptr descriptor) {
    std::unique_ptr<TlsStream> stream = TlsStream::Accept(descriptor, tls);
    if (!stream) return;
    std::string place = PlaceOf(stream->PeerAddress());
    if (visitors.size() >= kMostAtDoor || From(place, false) >= kMostFromOnePlace) {
        stream->Abort();
        return;
    }
    auto visitor = std::make_unique<Visitor>();
    const std::uint64_t id = visitor->id = ++lastId;
    if (From(place, true) == 0) {
        visitor->handshake =
            std::make_unique<HostHandshake>(game, code, certificateSha256, &seat, Paused(place));
    }
    visitor->place = std::move(place);
    stream->OnBytes = [this, id](std::string_view bytes) { Hear(id, bytes); };
    stream->OnEnded = [this, id](const std::string&) { Remove(id, false); };
    visitor->stream = std::move(stream);
    visitors.push_back(std::move(visitor));
    Later(kHelloMs, id, [](const Visitor& v) { return v.heard; });
    Later(kStallMs, id, [](const Visitor&) { return false; });
}

// Drops the visitor `ms` from now unless it is gone or `keep` holds for it.
void SeatListener::Impl::Later(int ms, std::uint64_t id, bool (*keep)(const Visitor&)) {
    const std::weak_ptr<int> guard = alive;
    scheduler.After(ms, [this, guard, id, keep] {
        if (guard.expired()) return;
        const Visitor* visitor = Find(id);
        if (visitor != nullptr && !keep(*visitor)) Remove(id, true);
    });
}

void SeatListener::Impl::Hear(std::uint64_t id, std::string_view bytes) {
    Visitor* visitor = Find(id);
    if (visitor == nullptr) return;
    visitor->reader.Feed(bytes);
    while (const std::optional<std::string> message = visitor->reader.Next()) {
        visitor->heard = true;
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
        if (step.state == HostHandshake::Step::State::Waiting) continue;
        Answer(*visitor, step);
        return;
    }
    if (visitor->reader.Broken()) Remove(id, true);
}

// The handshake is over: the visitor sits down, or waits to hang up having heard why not.
void SeatListener::Impl::Answer(Visitor& visitor, const HostHandshake::Step& step) {
    const std::uint64_t id = visitor.id;
    switch (step.state) {
    case HostHandshake::Step::State::Waiting: return;
    case HostHandshake::Step::State::Seated:
        sodium_memzero(seat.key.data(), seat.key.size());
        seat.key = step.seatKey;
        wrongCodes = 0;
        return Seat(visitor);
    case HostHandshake::Step::State::Returned: return Seat(visitor);
    case HostHandshake::Step::State::WrongCode: return WrongCode(visitor);
    case HostHandshake::Step::State::OtherGame:
    case HostHandshake::Step::State::Refused:
        visitor.answered = true;
        visitor.handshake.reset();
        if (step.refusal == Refusal::Taken) TurnedAway(visitor);
        return;
    case HostHandshake::Step::State::Broken: return Remove(id, true);
    }
}

void SeatListener::Impl::Seat(Visitor& visitor) {
    auto link = std::make_unique<FrameLink>(std::move(visitor.stream), std::move(visitor.reader),
                                            scheduler);
    link->LimitIncoming(kGuestBytesPerSecond, kGuestBurstBytes);
    Remove(visitor.id, false);
    seat.taken = true;
    const auto handler = owner.OnSeated;
    if (handler) handler(std::move(link));
}

void SeatListener::Impl::TurnedAway(Visitor& visitor) {
    const std::string peer = visitor.stream->PeerAddress();
    const auto handler = owner.OnTurnedAway;
    if (handler) handler(peer);
}

void SeatListener::Impl::WrongCode(Visitor& visitor) {
    visitor.answered = true;
    visitor.handshake.reset();
    Strike(visitor.place);
    const bool renew = ++wrongCodes >= kWrongCodesToRenew;
    const std::string peer = visitor.stream->PeerAddress();
    if (renew) RenewCode();
    const std::weak_ptr<int> guard = alive;
    const auto wrong = owner.OnWrongCode;
    if (wrong) wrong(peer);
    if (!renew || guard.expired()) return;
    const auto renewed = owner.OnNewCode;
    if (renewed) renewed(code);
}

// A new code, and every handshake under way ends: none of them may finish with the old one.
void SeatListener::Impl::RenewCode() {
    const std::string old = code;
    while (code == old) code = MakeJoinCode();
    wrongCodes = 0;
    std::vector<std::uint64_t> underWay;
    for (const auto& visitor : visitors)
        if (visitor->handshake) underWay.push_back(visitor->id);
    for (const std::uint64_t id : underWay) Remove(id, true);
}

bool SeatListener::Impl::Paused(const std::string& place) {
    const auto found = strikes.find(place);
    return found != strikes.end() && scheduler.NowMs() < found->second.pausedUntil;
}

void SeatListener::Impl::Strike(const std::string& place) {
    const std::int64_t now = scheduler.NowMs();
    std::erase_if(strikes,
                  [now](const auto& entry) { return now - entry.second.last >= kForgetMs; });
    if (strikes.size() >= kPlacesRemembered && !strikes.contains(place)) {
        strikes.erase(
            std::min_element(strikes.begin(), strikes.end(), [](const auto& a, const auto& b) {
                return a.second.last < b.second.last;
            }));
    }
    Strikes& struck = strikes[place];
    const int doublings = std::clamp(++struck.count - kWrongCodesToRenew, 0, 5);
    struck.pausedUntil = now + std::min(kPauseMs << doublings, kLongestPauseMs);
    struck.last = now;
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
    return impl_->server.isListening() ? impl_->server.serverPort() : 0;
}

std::string SeatListener::Code() const { return impl_->code; }

void SeatListener::RenewCode() { impl_->RenewCode(); }

void SeatListener::Vacate(bool forget) {
    impl_->seat.taken = false;
    if (!forget) return;
    sodium_memzero(impl_->seat.key.data(), impl_->seat.key.size());
    impl_->seat.key.clear();
}

std::vector<std::string> SeatListener::Addresses() const {
    return AddressesToJoinAt(ThisMachinesInterfaces(), Port());
}

} // namespace qtt::net
