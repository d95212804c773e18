// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/Cpace.h"

#include <sodium.h>

#include <utility>

namespace qtt::net::cpace {

namespace {

// libsodium works on unsigned char. A constant view gets a read-only pointer, a modifiable string
// a writable one; the length has to be passed separately.
const unsigned char* Bytes(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

unsigned char* Bytes(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

// sodium_memzero is used because a plain memset on a buffer about to die may be optimised away.
// The string keeps its length.
void Wipe(std::string& secret) { sodium_memzero(secret.data(), secret.size()); }

} // namespace

bool CryptoReady() {
    // sodium_init gives 0 on the first start, 1 when already started and -1 on failure. The static
    // keeps the first answer, so a failure is not tried again.
    static const bool ready = sodium_init() >= 0;
    return ready;
}

std::string Sha512(std::string_view bytes) {
    std::string digest(crypto_hash_sha512_BYTES, '\0');
    crypto_hash_sha512(Bytes(digest), Bytes(bytes), bytes.size());
    return digest;
}

std::string Sha256(std::string_view bytes) {
    std::string digest(crypto_hash_sha256_BYTES, '\0');
    crypto_hash_sha256(Bytes(digest), Bytes(bytes), bytes.size());
    return digest;
}

std::string HmacSha512(std::string_view key, std::string_view message) {
    crypto_auth_hmacsha512_state state;
    crypto_auth_hmacsha512_init(&state, Bytes(key), key.size());
    crypto_auth_hmacsha512_update(&state, Bytes(message), message.size());
    std::string tag(crypto_auth_hmacsha512_BYTES, '\0');
    crypto_auth_hmacsha512_final(&state, Bytes(tag));
    // The state was derived from the key, so it does not stay behind on the stack.
    sodium_memzero(&state, sizeof state);
    return tag;
}

// Seven bits go into each byte, lowest first, and 0x80 says that more follow. Length 300 leaves 44
// in the first byte and 2 in the second: AC 02. The loop runs at least once, so empty data becomes
// a single 00.
std::string PrependLen(std::string_view data) {
    std::string out;
    std::size_t length = data.size();
    do {
        const auto low = static_cast<unsigned char>(length & 0x7F);
        length >>= 7;
        out.push_back(static_cast<char>(length > 0 ? low | 0x80 : low));
    } while (length > 0);
    out.append(data);
    return out;
}

// The lengths keep the borders between pieces: {"ab", "c"} and {"a", "bc"} give different strings,
// where plain joining would make them equal.
std::string LvCat(std::initializer_list<std::string_view> pieces) {
    std::string out;
    for (const std::string_view piece : pieces) out += PrependLen(piece);
    return out;
}

std::string GeneratorString(std::string_view dsi, std::string_view prs, std::string_view ci,
                            std::string_view sid, std::size_t blockBytes) {
    // The padding fills the first hash block with the code alone, whatever its length.
    const std::size_t used = PrependLen(prs).size() + PrependLen(dsi).size() + 1;
    // With the 17-byte kDsi and a 6-byte code, 18 + 7 + 1 = 26 bytes are used and 102 zeros fill
    // the block to 128; the 1 is the length byte of the zeros. The comparison keeps the unsigned
    // subtraction from wrapping for a long code.
    const std::string zeros(blockBytes > used ? blockBytes - used : 0, '\0');
    return LvCat({dsi, prs, zeros, ci, sid});
}

std::string Generator(std::string_view prs, std::string_view ci, std::string_view sid) {
    std::string hash = Sha512(GeneratorString(kDsi, prs, ci, sid, kHashBlock));
    std::string point(kPointBytes, '\0');
    crypto_core_ristretto255_from_hash(Bytes(point), Bytes(hash));
    Wipe(hash);
    return point;
}

std::optional<std::string> ScalarMultVfy(std::string_view scalar, std::string_view point) {
    // libsodium gets bare pointers, so a share of the wrong length must be stopped here or it
    // would read past the end.
    if (scalar.size() != kScalarBytes || point.size() != kPointBytes) return std::nullopt;
    std::string product(kPointBytes, '\0');
    // Fails when the point does not decode and when the product is the neutral element.
    if (crypto_scalarmult_ristretto255(Bytes(product), Bytes(scalar), Bytes(point)) != 0) {
        return std::nullopt;
    }
    return product;
}

std::string TranscriptIr(std::string_view ya, std::string_view ada, std::string_view yb,
                         std::string_view adb) {
    // The initiator's pair comes first on both sides; swapping them on one side would give the two
    // seats different keys.
    return LvCat({ya, ada}) + LvCat({yb, adb});
}

std::string IntermediateKey(std::string_view sid, std::string_view k, std::string_view transcript) {
    // The suffix keeps this hash apart from the one that makes the generator. The transcript is
    // appended as it is, because its pieces already carry their lengths.
    const std::string dsi = std::string(kDsi) + "_ISK";
    std::string input = LvCat({dsi, sid, k});
    input.append(transcript);
    std::string isk = Sha512(input);
    Wipe(input);
    return isk;
}

std::string ConfirmationTag(std::string_view sid, std::string_view isk, std::string_view share,
                            std::string_view ad) {
    std::string keyInput = "CPaceMac";
    keyInput.append(sid);
    keyInput.append(isk);
    // The session key is not used for the tag directly: a separate key is hashed from a label, the
    // session and the key. Both intermediates are wiped, since they contain or derive from it.
    std::string macKey = Sha512(keyInput);
    std::string tag = HmacSha512(macKey, LvCat({share, ad}));
    Wipe(keyInput);
    Wipe(macKey);
    return tag;
}

Party::Party(Role role, std::string_view prs, std::string_view ci, std::string sid, std::string ad,
             std::string scalar)
    : role_(role), sid_(std::move(sid)), ad_(std::move(ad)), scalar_(std::move(scalar)) {
    // A scalar of any other length, the empty default included, is replaced by a random one.
    if (scalar_.size() != kScalarBytes) {
        scalar_.assign(kScalarBytes, '\0');
        crypto_core_ristretto255_scalar_random(Bytes(scalar_));
    }
    // Uses sid_, because the parameter `sid` has been moved from by now. The code itself is not
    // stored in a member; it lives on in the share through the generator.
    std::string generator = Generator(prs, ci, sid_);
    share_ = ScalarMultVfy(scalar_, generator).value_or(std::string(kPointBytes, '\0'));
    Wipe(generator);
}

Party::~Party() {
    Wipe(scalar_);
    Wipe(isk_);
}

bool Party::Receive(std::string_view peerShare, std::string_view peerAd) {
    std::optional<std::string> k = ScalarMultVfy(scalar_, peerShare);
    // Returns before any member changes, so after a failed first call isk_ is still empty and
    // neither tag method works.
    if (!k) return false;
    peerShare_ = peerShare;
    peerAd_ = peerAd;
    // Each side puts the initiator's share first, whether that is its own or the peer's, so both
    // hash the same bytes.
    const std::string transcript = role_ == Role::Initiator
                                       ? TranscriptIr(share_, ad_, peerShare_, peerAd_)
                                       : TranscriptIr(peerShare_, peerAd_, share_, ad_);
    isk_ = IntermediateKey(sid_, *k, transcript);
    Wipe(*k);
    return true;
}

std::string Party::OwnTag() const {
    if (isk_.empty()) return {};
    return ConfirmationTag(sid_, isk_, share_, ad_);
}

bool Party::PeerTagMatches(std::string_view tag) const {
    if (isk_.empty()) return false;
    const std::string expected = ConfirmationTag(sid_, isk_, peerShare_, peerAd_);
    // The sizes are compared first because sodium_memcmp reads expected.size() bytes from both
    // buffers.
    return tag.size() == expected.size() &&
           sodium_memcmp(tag.data(), expected.data(), expected.size()) == 0;
}

} // namespace qtt::net::cpace
