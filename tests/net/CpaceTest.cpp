// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

// CPace against the published vectors of draft-irtf-cfrg-cpace-21: the string helpers of
// appendix "CPace function definitions" and the ristretto255 / SHA-512 run of appendix "Test
// vector for CPace using group ristretto255 and hash SHA-512". The draft gives no vectors for
// key confirmation; those tests check that the tags agree only when everything else does.
#include "net/Cpace.h"
#include "Hex.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace qtt::net::test {
namespace {

using namespace cpace;

// The inputs and outputs of the ristretto255 run.
struct Vectors {
    // The password both parties share, passed as plain bytes with no length in front.
    std::string prs = "Password";
    std::string ci = FromHex("0b415f696e69746961746f720b425f726573706f6e646572");
    std::string sid = FromHex("7e4b4791d6a8ef019b936c79fb7f2c57");
    // Leads with a zero run that fills up the first hash block: 18 bytes of prefixed label, 9 of
    // prefixed password, one length byte of 0x64 and 100 zeros make 128, the block size of
    // SHA-512. The channel and session fields, prefixed with 0x18 and 0x10, follow after that
    // block.
    std::string generatorString = FromHex("11435061636552697374726574746f3235350850617373776f726464"
                                          "00000000000000000000000000000000000000000000000000000000"
                                          "00000000000000000000000000000000000000000000000000000000"
                                          "00000000000000000000000000000000000000000000000000000000"
                                          "00000000000000000000000000000000180b415f696e69746961746f"
                                          "720b425f726573706f6e646572107e4b4791d6a8ef019b936c79fb7f"
                                          "2c57");
    std::string generatorHash = FromHex("da6d3ddc8802fca9058755ffd3ebde08a9c2c74945901a258482a288"
                                        "b6663af06bf645c93cd1c51512307199c80e84908916d983b34af772"
                                        "05f90851a657ee27");
    std::string g = FromHex("222b6b195fe84b1652badb6f6a3ae3d24341e7306967f0b8115b40d5698c7e56");
    std::string ada = "ADa";
    // Secret scalars are fixed here so that the run can be repeated byte for byte. Both reach a
    // Party as its last constructor argument, which the tests without vectors leave out.
    std::string ya = FromHex("da3d23700a9e5699258aef94dc060dfda5ebb61f02a5ea77fad53f4ff0976d08");
    std::string yaPoint =
        FromHex("d6bac480f2c386c394efc7c47adb9925dcd2630b64f240c50f8d0eec482b9157");
    std::string adb = "ADb";
    std::string yb = FromHex("d2316b454718c35362d83d69df6320f38578ed5984651435e2949762d900b80d");
    std::string ybPoint =
        FromHex("3ea7e0b19560d7c0b0f5734f63b955286dfa8232b5ebe63324e2d9e7433f7258");
    std::string k = FromHex("80b69a8a76457ab6a4d7f887a4bf6b55a2f80ac19c333f917a05fc9887c8b40f");
    // Each field carries its length: 0x20 before a 32-byte share and 0x03 before the associated
    // data, with the initiator's pair first.
    std::string transcriptIr = FromHex("20d6bac480f2c386c394efc7c47adb9925dcd2630b64f240c50f8d0e"
                                       "ec482b915703414461203ea7e0b19560d7c0b0f5734f63b955286dfa"
                                       "8232b5ebe63324e2d9e7433f725803414462");
    std::string iskIr = FromHex("b69effbf61b51d56401c0f65601abe428de8206feaaf0e32198896dc"
                                "ae7b35cd2b38950a39dfd5d4a79164614c2984f7daa460b588c1e80c"
                                "3fa2068af7900447");
};

TEST(CpaceStrings, MatchTheDraftsHelperVectors) {
    // An empty string still gets a length byte, so a missing field leaves a trace in the result.
    EXPECT_EQ(ToHex(PrependLen("")), "00");
    EXPECT_EQ(ToHex(PrependLen("1234")), "0431323334");
    // 127 is the largest length that fits in one byte. At 128 the low seven bits go first with the
    // high bit set to announce another byte, which gives 80 and then 01.
    std::string counting127;
    for (int i = 0; i < 127; ++i) counting127.push_back(static_cast<char>(i));
    EXPECT_EQ(ToHex(PrependLen(counting127)), "7f" + ToHex(counting127));
    const std::string counting128 = counting127 + '\x7f';
    EXPECT_EQ(ToHex(PrependLen(counting128)), "8001" + ToHex(counting128));
    // The empty third item must survive as 00; dropping it would let different lists produce the
    // same bytes.
    EXPECT_EQ(ToHex(LvCat({"1234", "5", "", "678"})), "043132333401350003363738");
    EXPECT_EQ(ToHex(TranscriptIr("123", "PartyA", "234", "PartyB")),
              "03313233065061727479410332333406506172747942");
    // The first share is the larger one and still comes first: the order follows the arguments and
    // is not sorted by value.
    EXPECT_EQ(ToHex(TranscriptIr("3456", "PartyA", "2345", "PartyB")),
              "043334353606506172747941043233343506506172747942");
}

TEST(CpaceRistretto255, GeneratorMatchesTheVectors) {
    ASSERT_TRUE(CryptoReady());
    const Vectors v;
    // String, hash and point are compared one stage at a time, so the first failure tells which
    // stage of the derivation went wrong.
    const std::string generatorString = GeneratorString(kDsi, v.prs, v.ci, v.sid, kHashBlock);
    EXPECT_EQ(ToHex(generatorString), ToHex(v.generatorString));
    EXPECT_EQ(ToHex(Sha512(generatorString)), ToHex(v.generatorHash));
    EXPECT_EQ(ToHex(Generator(v.prs, v.ci, v.sid)), ToHex(v.g));
}

TEST(CpaceRistretto255, RunMatchesTheVectors) {
    ASSERT_TRUE(CryptoReady());
    const Vectors v;
    // The two parties differ in role, associated data and scalar, and must agree on password,
    // channel and session.
    Party a(Party::Role::Initiator, v.prs, v.ci, v.sid, v.ada, v.ya);
    Party b(Party::Role::Responder, v.prs, v.ci, v.sid, v.adb, v.yb);
    EXPECT_EQ(ToHex(a.Share()), ToHex(v.yaPoint));
    EXPECT_EQ(ToHex(b.Share()), ToHex(v.ybPoint));
    // A refused multiplication becomes an empty string and fails the comparison, where reading an
    // empty optional would be undefined. Either scalar applied to the other side's share must
    // reach the same k.
    EXPECT_EQ(ToHex(ScalarMultVfy(v.ya, v.ybPoint).value_or("")), ToHex(v.k));
    EXPECT_EQ(ToHex(ScalarMultVfy(v.yb, v.yaPoint).value_or("")), ToHex(v.k));
    EXPECT_EQ(ToHex(TranscriptIr(v.yaPoint, v.ada, v.ybPoint, v.adb)), ToHex(v.transcriptIr));

    // Each party takes the other's share together with the other's associated data. This has to
    // succeed before the keys and tags below mean anything.
    ASSERT_TRUE(a.Receive(b.Share(), v.adb));
    ASSERT_TRUE(b.Receive(a.Share(), v.ada));
    EXPECT_EQ(ToHex(a.Isk()), ToHex(v.iskIr));
    EXPECT_EQ(ToHex(b.Isk()), ToHex(v.iskIr));
    // Each side's tag is what the other expects.
    EXPECT_TRUE(b.PeerTagMatches(a.OwnTag()));
    EXPECT_TRUE(a.PeerTagMatches(b.OwnTag()));
    EXPECT_FALSE(a.PeerTagMatches(a.OwnTag())); // a tag sent back is no proof
}

TEST(CpaceRistretto255, ScalarMultMatchesTheValidVectorAndRefusesTheInvalidOnes) {
    ASSERT_TRUE(CryptoReady());
    const std::string s =
        FromHex("7cd0e075fa7955ba52c02759a6c90dbbfc10e6d40aea8d283e407d88cf538a05");
    const std::string x =
        FromHex("2c3c6b8c4f3800e7aef6864025b4ed79bd599117e427c41bd47d93d654b4a51c");
    EXPECT_EQ(ToHex(ScalarMultVfy(s, x).value_or("")),
              "7c13645fe790a468f62c39beb7388e541d8405d1ade69d1778c5fe3e7f6b600e");
    // Differs from the valid x in its first byte alone, 2b for 2c, and is no longer the encoding
    // of a group element.
    const std::string undecodable =
        FromHex("2b3c6b8c4f3800e7aef6864025b4ed79bd599117e427c41bd47d93d654b4a51c");
    // Zero bytes encode the neutral element, which decodes well but stays neutral under every
    // scalar. Accepting it would give a result that does not depend on the secret.
    const std::string neutral(kPointBytes, '\0');
    EXPECT_FALSE(ScalarMultVfy(s, undecodable));
    EXPECT_FALSE(ScalarMultVfy(s, neutral));

    // A party handed either point stops there, with no key.
    const Vectors v;
    Party a(Party::Role::Initiator, v.prs, v.ci, v.sid, v.ada);
    EXPECT_FALSE(a.Receive(undecodable, v.adb));
    EXPECT_FALSE(a.Receive(neutral, v.adb));
    EXPECT_TRUE(a.Isk().empty());
    // With no key agreed, even a tag of the right length filled with zeros must not pass.
    EXPECT_FALSE(a.PeerTagMatches(std::string(kHashBytes, '\0')));
}

TEST(CpaceConfirmation, UsesHmacSha512) {
    // RFC 4231, test case 2.
    EXPECT_EQ(ToHex(HmacSha512("Jefe", "what do ya want for nothing?")),
              "164b7a7bfcf819e2e395fbe73b56e0a387bd64222e831fd610270cd7ea250554"
              "9758bf75c05a994a6d034f65f8f0e6fdcaeab1a34d4a6b4b636e070a38bce737");
}

// Two runs with one input changed on one side: the keys differ and neither tag passes.
struct Mismatch {
    // Becomes part of the test's name, so it has to be unique among the cases and made of letters
    // and digits.
    const char* what;
    std::string prsB;
    std::string ciB;
    std::string sidB;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Mismatch; otherwise a failure would show the parameter as raw bytes.
void PrintTo(const Mismatch& mismatch, std::ostream* out) { *out << mismatch.what; }

class CpaceMismatch : public ::testing::TestWithParam<Mismatch> {};

TEST_P(CpaceMismatch, FailsBothConfirmations) {
    ASSERT_TRUE(CryptoReady());
    const Mismatch& m = GetParam();
    // This side is the same in every case. The other differs from it in one character of one
    // input, such as 123457 for 123456.
    Party a(Party::Role::Initiator, "123456", "channel", "0123456789abcdef", "");
    Party b(Party::Role::Responder, m.prsB, m.ciB, m.sidB, "");
    // Receiving succeeds although the inputs disagree, because a share is a valid point whatever
    // password it came from. The difference shows up in the keys and tags.
    ASSERT_TRUE(a.Receive(b.Share(), ""));
    ASSERT_TRUE(b.Receive(a.Share(), ""));
    EXPECT_NE(a.Isk(), b.Isk());
    EXPECT_FALSE(b.PeerTagMatches(a.OwnTag()));
    EXPECT_FALSE(a.PeerTagMatches(b.OwnTag()));
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(OneInputDiffers, CpaceMismatch, ::testing::Values(
    Mismatch{"code",    "123457", "channel",  "0123456789abcdef"},
    Mismatch{"channel", "123456", "channel2", "0123456789abcdef"},
    Mismatch{"session", "123456", "channel",  "0123456789abcdeg"}),
    [](const auto& info) { return std::string(info.param.what); });
// clang-format on

} // namespace
} // namespace qtt::net::test
