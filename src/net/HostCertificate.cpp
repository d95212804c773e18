// SPDX-FileCopyrightText: 2026 The quarn tac toe developers
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "net/HostCertificate.h"

#include <openssl/bio.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/x509.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

namespace qtt::net {

namespace {

// Builds the host's TLS identity in memory: a new key, a certificate which that key signs, and
// both written out for the listener. MakeHostCertificate creates the two OpenSSL objects, has
// Describe fill in and sign the certificate, then serialises it as DER and, through Pem, as PEM
// along with the key. Freer turns an OpenSSL free function into a unique_ptr deleter, so early
// returns release what was made. A step that fails gives nullopt, not a half-filled identity.
template <auto Free> struct Freer {
    template <typename T> void operator()(T* p) const { Free(p); }
};
using KeyPtr = std::unique_ptr<EVP_PKEY, Freer<EVP_PKEY_free>>;
using CertificatePtr = std::unique_ptr<X509, Freer<X509_free>>;
using BioPtr = std::unique_ptr<BIO, Freer<BIO_free>>;

// A guest never checks the dates; they only have to be valid ones.
constexpr long kValidSeconds = 30L * 24 * 60 * 60;

// The text lives in the BIO's own buffer, so it is copied into a string before the BIO is freed on
// return.
std::optional<std::string> Pem(const std::function<int(BIO*)>& write) {
    const BioPtr bio(BIO_new(BIO_s_mem()));
    if (!bio || write(bio.get()) != 1) return std::nullopt;
    char* data = nullptr;
    const long size = BIO_get_mem_data(bio.get(), &data);
    if (size <= 0 || data == nullptr) return std::nullopt;
    return std::string(data, static_cast<std::size_t>(size));
}

// The calls run in order and stop at the first failure. The common name goes into the
// certificate's own subject before that is copied as issuer, which makes both names equal. Signing
// comes last because the signature covers the other fields.
bool Describe(X509* certificate, EVP_PKEY* key) {
    std::uint64_t serial = 0;
    if (RAND_bytes(reinterpret_cast<unsigned char*>(&serial), sizeof serial) != 1) return false;
    serial >>= 1; // positive, as serial numbers must be
    X509_NAME* name = X509_get_subject_name(certificate);
    const auto* commonName = reinterpret_cast<const unsigned char*>("quarn tac toe host");
    return X509_set_version(certificate, X509_VERSION_3) == 1 &&
           ASN1_INTEGER_set_uint64(X509_get_serialNumber(certificate), serial) == 1 &&
           X509_gmtime_adj(X509_getm_notBefore(certificate), -60L * 60) != nullptr &&
           X509_gmtime_adj(X509_getm_notAfter(certificate), kValidSeconds) != nullptr &&
           X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, commonName, -1, -1, 0) == 1 &&
           X509_set_issuer_name(certificate, name) == 1 && X509_set_pubkey(certificate, key) == 1 &&
           X509_sign(certificate, key, EVP_sha256()) > 0;
}

} // namespace

std::optional<HostCertificate> MakeHostCertificate() {
    const KeyPtr key(EVP_EC_gen("P-256"));
    const CertificatePtr certificate(X509_new());
    if (!key || !certificate || !Describe(certificate.get(), key.get())) return std::nullopt;

    const int derSize = i2d_X509(certificate.get(), nullptr);
    if (derSize <= 0) return std::nullopt;
    HostCertificate made;
    made.certificateDer.resize(static_cast<std::size_t>(derSize));
    // i2d_X509 moves the pointer it is given past what it wrote, so it gets a local one.
    auto* der = reinterpret_cast<unsigned char*>(made.certificateDer.data());
    if (i2d_X509(certificate.get(), &der) != derSize) return std::nullopt;

    auto certificatePem = Pem([&](BIO* bio) { return PEM_write_bio_X509(bio, certificate.get()); });
    auto keyPem = Pem([&](BIO* bio) {
        // No cipher and no passphrase: the key is written as plain PEM.
        return PEM_write_bio_PrivateKey(bio, key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    });
    if (!certificatePem || !keyPem) return std::nullopt;
    made.certificatePem = std::move(*certificatePem);
    made.privateKeyPem = std::move(*keyPem);
    return made;
}

} // namespace qtt::net
