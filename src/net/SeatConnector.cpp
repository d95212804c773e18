// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/SeatConnector.h"

#include "net/Cpace.h"
#include "net/FrameLink.h"
#include "net/Handshake.h"
#include "net/JoinCode.h"
#include "net/TlsStream.h"

#include <QObject>
#include <QSslSocket>

#include <utility>

namespace qtt::net {

namespace {

// Carries a guest's try at a seat from dialing an address to handing over a working link. Join and
// Rejoin first cancel whatever is under way, then open a TLS stream whose events drive the rest:
// once it is secured the hello goes out, and incoming bytes are cut into messages for the
// handshake, whose replies are written back. A try that is not cancelled ends in OnJoined with a
// FrameLink or in OnFailed, each called after Cancel has reset the shared state, so a handler may
// start another try at once.
constexpr int kStallMs = 10000;   // a host that has not let us in by then is given up
constexpr int kRunsOfOneCode = 5; // runs of the key exchange a code may go into without a seat

} // namespace

struct SeatConnector::Impl {
    Impl(SeatConnector& owner, GameIdentity game, Scheduler& scheduler)
        : owner(owner), game(std::move(game)), scheduler(scheduler) {}

    void Join(const Address& where, const std::string& typedCode);
    void Rejoin(const Address& where);
    void Knock(const Address& address);
    void Cancel();
    void Secured();
    void Hear(std::string_view bytes);
    void Ended(const std::string& why);
    void Stalled();
    void Joined(const std::string& seatKey);
    void Fail(JoinFailure failure, const std::string& detail);
    void FailSoon(JoinFailure failure, std::string detail);

    SeatConnector& owner;
    GameIdentity game;
    Scheduler& scheduler;
    std::string where;
    std::string code;
    std::optional<SeatPass> pass; // from the last join; a return goes by it
    bool returning = false;
    std::string spentCode; // the code last given, and how many runs went without a seat
    int runsOfCode = 0;
    std::unique_ptr<TlsStream> stream;
    FrameReader reader{kMaxHandshakeMessage};
    std::unique_ptr<GuestHandshake> handshake;
    std::uint64_t attempt = 0; // which join the timers and posted failures belong to
    QObject context;           // posted failures end with it
    // Scheduled tasks hold a weak pointer to this, since the scheduler may run them after the
    // connector is gone.
    std::shared_ptr<int> alive = std::make_shared<int>(0);
};

void SeatConnector::Impl::Join(const Address& address, const std::string& typedCode) {
    // Comes before the count is checked below, because giving up a run whose tag has gone out adds
    // that run to runsOfCode.
    Cancel();
    where = FormatAddress(address, UsualPort::Written);
    const std::optional<std::string> digits = ReadJoinCode(typedCode);
    if (!digits) return FailSoon(JoinFailure::WrongCode, "a join code has six digits");
    if (game.fingerprint.size() > kMaxFingerprint) {
        return FailSoon(JoinFailure::Broken, "the game's fingerprint is too long to send");
    }
    if (!cpace::CryptoReady() || !QSslSocket::supportsSsl()) {
        return FailSoon(JoinFailure::Broken, "this computer offers no TLS");
    }
    // With five counted runs of the same digits, the sixth Join stops here and opens no
    // connection.
    if (*digits == spentCode && runsOfCode >= kRunsOfOneCode) {
        return FailSoon(JoinFailure::CodeSpent, "this code was tried five times");
    }
    if (*digits != spentCode) {
        spentCode = *digits;
        runsOfCode = 0;
    }
    code = *digits;
    returning = false;
    Knock(address);
}

void SeatConnector::Impl::Rejoin(const Address& address) {
    Cancel();
    where = FormatAddress(address, UsualPort::Written);
    if (!pass) return FailSoon(JoinFailure::SeatGone, "no seat was taken yet");
    if (!cpace::CryptoReady() || !QSslSocket::supportsSsl()) {
        return FailSoon(JoinFailure::Broken, "this computer offers no TLS");
    }
    returning = true;
    Knock(address);
}

void SeatConnector::Impl::Knock(const Address& address) {
    // Both callers have just run Cancel, so this number belongs to this try alone.
    const std::uint64_t id = attempt;
    stream = TlsStream::Connect(address.host, address.port);
    stream->OnSecured = [this] { Secured(); };
    stream->OnBytes = [this](std::string_view bytes) { Hear(bytes); };
    stream->OnEnded = [this](const std::string& why) { Ended(why); };
    const std::weak_ptr<int> guard = alive;
    // One limit covers connecting, TLS and the handshake together; messages do not extend it. The
    // timer is not stopped when the try ends: the changed attempt number makes it do nothing.
    scheduler.After(kStallMs, [this, guard, id] {
        if (!guard.expired() && attempt == id && stream) Stalled();
    });
}

void SeatConnector::Impl::Cancel() {
    ++attempt;
    // Must precede the reset of the handshake, which alone knows whether the tag went out. A try
    // given up before that costs nothing.
    if (handshake && handshake->CodeGiven()) ++runsOfCode; // a run that seated nobody
    stream.reset();
    handshake.reset();
    reader = FrameReader(kMaxHandshakeMessage);
}

void SeatConnector::Impl::Secured() {
    const std::string certificate = stream->PeerCertificateSha256();
    if (certificate.empty()) return Fail(JoinFailure::Broken, "the host showed no certificate");
    if (returning) {
        if (!pass) return Fail(JoinFailure::SeatGone, "no seat was taken yet");
        // Checked before the handshake exists, so a host with another certificate does not even
        // get the hello.
        if (certificate != pass->certificateSha256) {
            return Fail(JoinFailure::NotTheHost, "another computer answers at " + where);
        }
        handshake = std::make_unique<GuestHandshake>(game, *pass);
    } else {
        handshake = std::make_unique<GuestHandshake>(game, code, certificate);
    }
    stream->Write(Frame(handshake->Hello()));
}

void SeatConnector::Impl::Hear(std::string_view bytes) {
    if (!handshake) return;
    reader.Feed(bytes);
    // One delivery may hold several messages or only part of one. After Joined or Fail the loop
    // must return without touching a member, as the owner's handler may have destroyed the
    // connector.
    while (const std::optional<std::string> message = reader.Next()) {
        const GuestHandshake::Step step = handshake->Receive(*message);
        if (!step.reply.empty()) stream->Write(Frame(step.reply));
        switch (step.state) {
        case GuestHandshake::Step::State::Waiting: continue;
        case GuestHandshake::Step::State::Joined: return Joined(step.seatKey);
        case GuestHandshake::Step::State::Failed:
            // Without the pass, a later Rejoin fails with SeatGone without connecting. Other
            // failures keep it, so the return can be tried again.
            if (step.failure == JoinFailure::SeatGone) pass.reset();
            return Fail(step.failure, step.detail);
        }
    }
    if (reader.Broken()) Fail(JoinFailure::Broken, "the host sent " + reader.Fault());
}

// The stream is questioned before Fail, which destroys it, and the text is built as a new string
// that outlives it.
void SeatConnector::Impl::Ended(const std::string& why) {
    if (stream->Secured()) return Fail(JoinFailure::Broken, "the host hung up: " + why);
    if (stream->TlsFailed()) {
        return Fail(JoinFailure::Broken, "no game answers at " + where + ": " + why);
    }
    Fail(JoinFailure::Unreachable, "cannot reach " + where + ": " + why);
}

void SeatConnector::Impl::Stalled() {
    if (stream->Secured()) return Fail(JoinFailure::Broken, "the host stopped answering");
    Fail(JoinFailure::Unreachable, "no answer from " + where);
}

void SeatConnector::Impl::Joined(const std::string& seatKey) {
    // Reads the certificate while the stream is still here; the next line moves it into the link.
    pass = SeatPass{stream->PeerCertificateSha256(), seatKey};
    // The reader goes along with the stream, so bytes already fed to it past the last handshake
    // message stay with the link.
    auto link = std::make_unique<FrameLink>(std::move(stream), std::move(reader), scheduler);
    // Dropped before Cancel, which would otherwise count this successful run against the code.
    handshake.reset();
    Cancel();
    runsOfCode = 0;
    const auto handler = owner.OnJoined;
    if (handler) handler(std::move(link));
}

void SeatConnector::Impl::Fail(JoinFailure failure, const std::string& detail) {
    Cancel();
    // Called through a copy, since the handler may replace OnFailed or destroy the connector while
    // it runs.
    const auto handler = owner.OnFailed;
    if (handler) handler(failure, detail);
}

// Reports from the event loop, keeping the promise that no callback comes from inside Join or
// Rejoin. A Cancel or new try made before then changes the attempt number, and the failure is
// dropped.
void SeatConnector::Impl::FailSoon(JoinFailure failure, std::string detail) {
    const std::uint64_t id = attempt;
    QMetaObject::invokeMethod(
        &context,
        [this, id, failure, detail = std::move(detail)] {
            if (attempt == id) Fail(failure, detail);
        },
        Qt::QueuedConnection);
}

SeatConnector::SeatConnector(GameIdentity game, Scheduler* scheduler)
    : impl_(std::make_unique<Impl>(*this, std::move(game),
                                   scheduler != nullptr ? *scheduler : EventLoopScheduler())) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
SeatConnector::~SeatConnector() = default;

void SeatConnector::Join(const Address& where, const std::string& code) {
    impl_->Join(where, code);
}

void SeatConnector::Rejoin(const Address& where) { impl_->Rejoin(where); }

// Cancelling after the tag has gone out still uses up one of the code's five runs.
void SeatConnector::Cancel() { impl_->Cancel(); }

} // namespace qtt::net
