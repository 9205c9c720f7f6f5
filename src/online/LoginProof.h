#pragma once
// The login's proof of the password without sending it: the key is PBKDF2-HMAC-SHA-256 of the
// password salted with the user name; the proof is HMAC-SHA-256 of the host's hello (16
// random bytes) under that key. The host stores only keys.

#include "core/SecretString.h"

#include <array>
#include <cstdint>
#include <string_view>

using LoginChallenge = std::array<uint8_t, 16>;
using LoginDigest = std::array<uint8_t, 32>;

// The key of the name and password; an empty secret when the derivation fails.
SecretString DeriveLoginKey(std::string_view userName, std::string_view password);
LoginDigest LoginProof(const SecretString& key, const LoginChallenge& challenge);
// Compares in constant time.
bool IsLoginProofValid(const SecretString& key, const LoginChallenge& challenge,
                       const LoginDigest& proof);
// 16 bytes from the system's random source; false when it failed.
bool MakeLoginChallenge(LoginChallenge& challenge);
