/*
 * Derives a key from a name and password, makes a proof from a key and a challenge, and checks a
 * proof by computing it again. An empty key stands for a failed derivation and never validates.
 */
#include "online/LoginProof.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>

namespace {
// Enough work to make guessing from a stolen account file slow.
constexpr int kKeyIterations = 20000;
} // namespace

SecretString DeriveLoginKey(std::string_view userName, std::string_view password)
{
    LoginDigest key{};
    SecretString result;
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()),
                          reinterpret_cast<const unsigned char*>(userName.data()),
                          int(userName.size()), kKeyIterations, EVP_sha256(), int(key.size()),
                          key.data()) == 1)
    {
        result.Assign(key);
    }
    // The local copy of the key is wiped on success and failure alike, with a call the optimiser
    // does not drop.
    OPENSSL_cleanse(key.data(), key.size());
    return result;
}

LoginDigest LoginProof(const SecretString& key, const LoginChallenge& challenge)
{
    LoginDigest proof{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.Bytes().data(), int(key.Size()), challenge.data(), challenge.size(),
         proof.data(), &length);
    return proof;
}

bool IsLoginProofValid(const SecretString& key, const LoginChallenge& challenge,
                       const LoginDigest& proof)
{
    // HMAC would still give a digest for an empty key, one that needs no secret to compute, so
    // such a key is refused first.
    if (key.IsEmpty())
    {
        return false;
    }
    const LoginDigest expected = LoginProof(key, challenge);
    return CRYPTO_memcmp(expected.data(), proof.data(), proof.size()) == 0;
}

bool MakeLoginChallenge(LoginChallenge& challenge)
{
    return RAND_bytes(challenge.data(), int(challenge.size())) == 1;
}
