#pragma once
// The login's salted challenge-response (the SCRAM-SHA-256 scheme): the host keeps per account
// a random salt, an iteration count, the stored key and the server key, from which a login can
// be checked but not made. The client derives the salted password (PBKDF2-HMAC-SHA-256), the
// client key and the server key, and proves the client key over the login's auth message; the
// host checks that proof against the stored key and answers with its server signature, which
// only a holder of the server key can make.
//   salted password = PBKDF2(password, salt, iterations)
//   client key      = HMAC(salted password, "Client Key"), stored key = SHA-256(client key)
//   server key      = HMAC(salted password, "Server Key")
//   client proof    = client key XOR HMAC(stored key, auth message)
//   server signature = HMAC(server key, auth message)

#include "core/SecretString.h"

#include <array>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

// The login exchange this program speaks; a request of another version is answered with
// the versions of both sides.
inline constexpr uint32_t kLoginVersion = 2;
// The count new accounts get, and the range a client accepts from a host and a host accepts
// from its account file: too few make guessing from a stolen file cheap, too many would let a
// host stall its clients.
inline constexpr uint32_t kLoginIterations = 20000;
inline constexpr uint32_t kMinLoginIterations = 4096;
inline constexpr uint32_t kMaxLoginIterations = 1000000;

using LoginNonce = std::array<uint8_t, 16>;
using LoginSalt = std::array<uint8_t, 16>;
using LoginDigest = std::array<uint8_t, 32>;

// What the host sends for the user name: the account's salt and iteration count.
struct LoginChallenge
{
    static constexpr size_t kBytes = 20;

    LoginSalt salt{};
    uint32_t iterations = 0;

    // The salt, then the count as 32 bits little-endian.
    std::array<uint8_t, kBytes> Encode() const;
    static LoginChallenge Decode(std::span<const uint8_t, kBytes> bytes);
};

// What the host keeps of an account's password.
struct LoginVerifier
{
    LoginSalt salt{};
    uint32_t iterations = 0;
    SecretString storedKey;
    SecretString serverKey;
};

// The client's keys of a password, salt and count; false when the derivation failed.
bool DeriveLoginKeys(std::string_view password, const LoginChallenge& challenge,
                     SecretString& clientKey, SecretString& serverKey);
// The host's record of a password under the salt and count.
bool MakeLoginVerifier(std::string_view password, const LoginChallenge& challenge,
                       LoginVerifier& verifier);
// What both sides sign: the version, the user name, both nonces, the salt and the count.
std::vector<uint8_t> LoginAuthMessage(std::string_view userName, const LoginNonce& clientNonce,
                                      const LoginNonce& serverNonce,
                                      const LoginChallenge& challenge);
LoginDigest ClientLoginProof(const SecretString& clientKey, std::span<const uint8_t> authMessage);
// Recovers the client key from the proof and compares its hash with the stored key in
// constant time.
bool IsClientLoginProofValid(const SecretString& storedKey, std::span<const uint8_t> authMessage,
                             const LoginDigest& proof);
LoginDigest ServerLoginSignature(const SecretString& serverKey,
                                 std::span<const uint8_t> authMessage);
LoginDigest LoginHmac(std::span<const uint8_t> key, std::span<const uint8_t> data);
// Compares in constant time.
bool AreLoginDigestsEqual(const LoginDigest& first, const LoginDigest& second);
// Bytes from the system's random source; false when it failed.
bool FillLoginRandom(std::span<uint8_t> bytes);
