// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/Handshake.h"

#include <sodium.h>

#include <utility>

namespace qtt::net {

namespace {

// The first byte of each handshake message says what it is.
constexpr char kHello = 'H';
constexpr char kWelcome = 'W';
constexpr char kShare = 'S';
constexpr char kConfirmation = 'C';
constexpr char kRefusal = 'R';
constexpr char kBack = 'B';

// Whether `message` is of `kind` and `size` bytes long in all.
bool IsMessage(std::string_view message, char kind, std::size_t size) {
    // `size` counts the kind byte too, so it is at least 1, and comparing it first keeps front()
    // off an empty message.
    return message.size() == size && message.front() == kind;
}

std::string Message(char kind, std::string_view body) { return kind + std::string(body); }

// clang-format off
struct RefusalText {
    Refusal why;
    JoinFailure failure;
    const char* detail;
};
// Pairs the byte in a refusal with what the guest tells its player. GuestHandshake::Receive
// searches it by `why`, so the order of rows does not matter, but a reason without a row reaches
// the player as an unknown one.
constexpr RefusalText kRefusals[] = {
    {Refusal::Busy,      JoinFailure::Busy,      "the host is letting another guest in"},
    {Refusal::Paused,    JoinFailure::Paused,    "the host is pausing after a wrong code"},
    {Refusal::OtherGame, JoinFailure::OtherGame, "the host plays another version of the game"},
    {Refusal::WrongCode, JoinFailure::WrongCode, "the host does not know this code"},
    {Refusal::Taken,     JoinFailure::Taken,     "a guest is already playing"},
    {Refusal::NoSeat,    JoinFailure::SeatGone,  "the host keeps no seat for this guest"},
};
// clang-format on

std::string SeatKey(std::string_view isk) {
    // Both sides compute this from the key CPace left them, so the seat key itself is never put in
    // a handshake message.
    return cpace::HmacSha512(isk, "quarn tac toe seat key").substr(0, kSeatKeyBytes);
}

// What a side shows to prove it holds the seat key, in this run only.
std::string BackProof(std::string_view key, std::string_view side, std::string_view sid) {
    // Naming the side makes the guest's proof differ from the host's, so neither can be answered
    // by echoing it. The session id ties the proof to one run, and LvCat's lengths keep the two
    // pieces from running into each other.
    return cpace::HmacSha512(key, cpace::LvCat({side, sid})).substr(0, kSeatKeyBytes);
}

bool SameSecret(std::string_view a, std::string_view b) {
    // The sizes must match first, because sodium_memcmp reads the same number of bytes from both.
    // It takes the same time wherever they differ.
    return a.size() == b.size() && sodium_memcmp(a.data(), b.data(), a.size()) == 0;
}

void Forget(std::string& secret) {
    // Overwrites the characters before the string is emptied; clear() alone would leave them in
    // the buffer.
    sodium_memzero(secret.data(), secret.size());
    secret.clear();
}

} // namespace

std::string RefusalMessage(Refusal why) {
    return Message(kRefusal, std::string(1, static_cast<char>(why)));
}

std::string ChannelIdentifier(std::string_view hostCertificateSha256) {
    // Host and guest must build this from the same certificate hash. A guest that saw another
    // certificate gets another identifier, and its confirmation tag fails even with the right
    // code.
    return cpace::LvCat({"quarn tac toe guest", "quarn tac toe host", hostCertificateSha256});
}

// Joins by code: seatKey_ stays empty, which is how Welcomed knows to start CPace.
GuestHandshake::GuestHandshake(GameIdentity game, std::string code,
                               std::string_view hostCertificateSha256)
    : game_(std::move(game)), code_(std::move(code)),
      ci_(ChannelIdentifier(hostCertificateSha256)) {}

// Comes back to a kept seat: with a key present, Welcomed skips CPace and proves the key instead.
GuestHandshake::GuestHandshake(GameIdentity game, SeatPass pass)
    : game_(std::move(game)), ci_(ChannelIdentifier(pass.certificateSha256)),
      seatKey_(std::move(pass.key)) {
    Forget(pass.key);
}

GuestHandshake::~GuestHandshake() {
    Forget(code_);
    Forget(seatKey_);
}

// The version goes high byte first, so 258 would be sent as 'H', 1, 2. The fingerprint needs no
// length because it runs to the end of the message.
std::string GuestHandshake::Hello() const {
    std::string hello(1, kHello);
    hello.push_back(static_cast<char>(kHandshakeVersion >> 8));
    hello.push_back(static_cast<char>(kHandshakeVersion & 0xFF));
    hello.append(game_.fingerprint);
    return hello;
}

// Ends the run for good: with expect_ at Nothing, any later message fails as well.
GuestHandshake::Step GuestHandshake::Fail(JoinFailure failure, std::string detail) {
    expect_ = Expect::Nothing;
    party_.reset();
    Step step;
    step.state = Step::State::Failed;
    step.failure = failure;
    step.detail = std::move(detail);
    return step;
}

GuestHandshake::Step GuestHandshake::Receive(std::string_view message) {
    if (expect_ == Expect::Nothing) return Fail(JoinFailure::Broken, "the join is over");
    // Looked for before the expected message, because the host may refuse after the hello, the
    // share or the confirmation.
    if (IsMessage(message, kRefusal, 2)) {
        for (const RefusalText& refusal : kRefusals) {
            if (static_cast<char>(refusal.why) == message[1]) {
                return Fail(refusal.failure, refusal.detail);
            }
        }
        return Fail(JoinFailure::Broken, "the host turned us away for an unknown reason");
    }
    Step step;
    switch (expect_) {
    case Expect::Welcome:
        // A message of the wrong kind or length leaves the switch here, as in the other cases, and
        // fails at the end as out of turn.
        if (!IsMessage(message, kWelcome, 1 + kSidBytes)) break;
        return Welcomed(message.substr(1));
    case Expect::Share:
        if (!IsMessage(message, kShare, 1 + cpace::kPointBytes)) break;
        // Must succeed before OwnTag, since the tag is made with the key this computes.
        if (!party_->Receive(message.substr(1), {})) {
            return Fail(JoinFailure::Broken, "the host sent a point that is no key");
        }
        step.reply = Message(kConfirmation, party_->OwnTag());
        codeGiven_ = true; // the tag lets whoever answered test one guess
        expect_ = Expect::Confirmation;
        return step;
    case Expect::Confirmation:
        if (!IsMessage(message, kConfirmation, 1 + cpace::kHashBytes)) break;
        if (!party_->PeerTagMatches(message.substr(1))) {
            return Fail(JoinFailure::Broken, "the host could not prove it knows the code");
        }
        expect_ = Expect::Nothing;
        // Derived before the party is reset, because Isk() refers to a string inside it.
        step.seatKey = SeatKey(party_->Isk());
        party_.reset();
        step.state = Step::State::Joined;
        return step;
    case Expect::Back:
        if (!IsMessage(message, kBack, 1 + kSeatKeyBytes)) break;
        if (!SameSecret(message.substr(1), BackProof(seatKey_, "host", sid_))) {
            return Fail(JoinFailure::Broken, "the host could not prove it keeps our seat");
        }
        expect_ = Expect::Nothing;
        step.state = Step::State::Joined;
        // The key is the one the guest came with, so a joined step carries a seat key on either
        // path.
        step.seatKey = seatKey_;
        return step;
    case Expect::Nothing: break;
    }
    return Fail(JoinFailure::Broken, "the host answered out of turn");
}

GuestHandshake::Step GuestHandshake::Welcomed(std::string_view sid) {
    Step step;
    // Kept because the host's proof in the Back case is checked against the same session id.
    sid_ = std::string(sid);
    if (!seatKey_.empty()) {
        step.reply = Message(kBack, BackProof(seatKey_, "guest", sid_));
        expect_ = Expect::Back;
        return step;
    }
    party_ = std::make_unique<cpace::Party>(cpace::Party::Role::Initiator, code_, ci_, sid_,
                                            std::string());
    step.reply = Message(kShare, party_->Share());
    expect_ = Expect::Share;
    return step;
}

// `seat` is not owned and may be null. It is read when the guest's later messages arrive, so it
// must outlive the handshake, and a change made to the seat in between counts.
HostHandshake::HostHandshake(GameIdentity game, std::string code,
                             std::string_view certificateSha256, const SeatState* seat, bool paused,
                             std::string sid)
    : game_(std::move(game)), code_(std::move(code)), ci_(ChannelIdentifier(certificateSha256)),
      seat_(seat), paused_(paused), sid_(std::move(sid)) {
    // A session id of any other length, an empty one included, is replaced by a random one.
    if (sid_.size() != kSidBytes) {
        sid_.assign(kSidBytes, '\0');
        randombytes_buf(sid_.data(), sid_.size());
    }
}

HostHandshake::~HostHandshake() { Forget(code_); }

// Sends nothing itself: the reply travels in the step, and passing it on is up to the caller.
HostHandshake::Step HostHandshake::Fail(Step::State state, std::string detail, std::string reply) {
    expect_ = Expect::Nothing;
    party_.reset();
    Step step;
    step.state = state;
    step.detail = std::move(detail);
    step.reply = std::move(reply);
    return step;
}

HostHandshake::Step HostHandshake::Refuse(Refusal why, std::string detail) {
    Step step = Fail(Step::State::Refused, std::move(detail), RefusalMessage(why));
    step.refusal = why;
    return step;
}

// The guest tries the code; not while another guest sits, nor while its address pauses.
HostHandshake::Step HostHandshake::CodeOffered(std::string_view share) {
    // Asked before the pause, so a guest for whom both hold hears that the seat is taken. Either
    // refusal comes before a party exists, so no tag is ever exchanged for that try.
    if (seat_ != nullptr && seat_->taken) return Refuse(Refusal::Taken, "the seat is taken");
    if (paused_) return Refuse(Refusal::Paused, "a guest there gave a wrong code just now");
    party_ = std::make_unique<cpace::Party>(cpace::Party::Role::Responder, code_, ci_, sid_,
                                            std::string());
    if (!party_->Receive(share, {})) {
        return Fail(Step::State::Broken, "the guest sent a point that is no key");
    }
    Step step;
    step.reply = Message(kShare, party_->Share());
    expect_ = Expect::Confirmation;
    return step;
}

// The guest comes back by the seat key; whoever sat there is the same guest.
HostHandshake::Step HostHandshake::Back(std::string_view proof) {
    // An empty key means no seat is kept. It is ruled out before the proof is compared, because
    // anyone could compute a proof made with an empty key.
    if (seat_ == nullptr || seat_->key.empty() ||
        !SameSecret(proof, BackProof(seat_->key, "guest", sid_))) {
        return Refuse(Refusal::NoSeat, "a guest came back to a seat that is not kept for it");
    }
    Step step;
    // The step's seatKey stays empty here, since the key remains the one in the seat.
    step.state = Step::State::Returned;
    step.reply = Message(kBack, BackProof(seat_->key, "host", sid_));
    expect_ = Expect::Nothing;
    return step;
}

// Moves through the run one message at a time: a hello, then an entry that is either a share,
// which leads on to a confirmation, or a proof of the seat key, which settles the matter at once.
HostHandshake::Step HostHandshake::Receive(std::string_view message) {
    Step step;
    switch (expect_) {
    case Expect::Hello: {
        // Three bytes are the kind and the version; an empty fingerprint gets past this and is
        // judged by the comparison below.
        if (message.size() < 3 || message.front() != kHello) break;
        // The casts to unsigned char keep a byte of 0x80 or more from turning negative and
        // spoiling the other half. Bytes 1 and 2 give 258.
        const auto version = static_cast<std::uint16_t>(
            (static_cast<unsigned char>(message[1]) << 8) | static_cast<unsigned char>(message[2]));
        if (version != kHandshakeVersion || message.substr(3) != game_.fingerprint) {
            return Fail(Step::State::OtherGame, "a guest of another version of the game",
                        RefusalMessage(Refusal::OtherGame));
        }
        step.reply = Message(kWelcome, sid_);
        expect_ = Expect::Entry;
        return step;
    }
    case Expect::Entry:
        if (IsMessage(message, kShare, 1 + cpace::kPointBytes)) {
            return CodeOffered(message.substr(1));
        }
        if (IsMessage(message, kBack, 1 + kSeatKeyBytes)) return Back(message.substr(1));
        break;
    case Expect::Confirmation:
        if (!IsMessage(message, kConfirmation, 1 + cpace::kHashBytes)) break;
        if (!party_->PeerTagMatches(message.substr(1))) {
            return Fail(Step::State::WrongCode, "the guest gave a wrong code",
                        RefusalMessage(Refusal::WrongCode));
        }
        step.state = Step::State::Seated;
        // The host's tag goes out only after the guest's has matched, so a guest with a wrong code
        // gets a refusal in its place. Tag and seat key both need the party, which is why it is
        // reset last.
        step.reply = Message(kConfirmation, party_->OwnTag());
        step.seatKey = SeatKey(party_->Isk());
        expect_ = Expect::Nothing;
        party_.reset();
        return step;
    case Expect::Nothing: break;
    }
    return Fail(Step::State::Broken, "the guest spoke out of turn");
}

} // namespace qtt::net
