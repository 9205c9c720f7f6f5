/*
 * Implements the arithmetic both sides of the login share: deriving keys from a password, building
 * the signed message, making and checking the proof, and signing as the host. The client and the
 * host must build the auth message from the same values, since one differing byte changes both the
 * proof and the signature. Intermediate secrets live in plain digests and are wiped once they were
 * used or moved into a SecretString.
 */
#include "online/login/LoginProof.h"

#include "online/transport/LittleEndian.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/hmac.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <algorithm>
#include <string_view>

namespace {

std::span<const uint8_t> TextBytes(std::string_view text)
{
    return {reinterpret_cast<const uint8_t*>(text.data()), text.size()};
}

// Moves a digest into its secret holder and wipes the source, which leaves the caller's array free
// for the next key.
void AssignAndWipe(SecretString& secret, LoginDigest& digest)
{
    secret.Assign(digest);
    OPENSSL_cleanse(digest.data(), digest.size());
}

} // namespace

std::array<uint8_t, LoginChallenge::kBytes> LoginChallenge::Encode() const
{
    std::array<uint8_t, kBytes> bytes{};
    std::copy(salt.begin(), salt.end(), bytes.begin());
    // The count takes the four bytes after the 16 salt bytes: 20000 is 0x4E20, so bytes 16 to 19
    // are 20 4E 00 00.
    PutLittleEndian(bytes.data() + salt.size(), iterations);
    return bytes;
}

LoginChallenge LoginChallenge::Decode(std::span<const uint8_t, kBytes> bytes)
{
    LoginChallenge challenge;
    std::copy(bytes.begin(), bytes.begin() + challenge.salt.size(), challenge.salt.begin());
    challenge.iterations = GetLittleEndian(bytes.data() + challenge.salt.size());
    return challenge;
}

bool DeriveLoginKeys(std::string_view password, const LoginChallenge& challenge,
                     SecretString& clientKey, SecretString& serverKey)
{
    LoginDigest salted{};
    // OpenSSL returns 1 on success. On failure neither output key has been assigned, so callers
    // must not use them.
    if (PKCS5_PBKDF2_HMAC(password.data(), int(password.size()), challenge.salt.data(),
                          int(challenge.salt.size()), int(challenge.iterations), EVP_sha256(),
                          int(salted.size()), salted.data()) != 1)
    {
        OPENSSL_cleanse(salted.data(), salted.size());
        return false;
    }
    // The two labels give independent keys from one salted password. They are part of the
    // protocol: changing either one invalidates the verifiers already stored.
    LoginDigest key = LoginHmac(salted, TextBytes("Client Key"));
    AssignAndWipe(clientKey, key);
    key = LoginHmac(salted, TextBytes("Server Key"));
    AssignAndWipe(serverKey, key);
    OPENSSL_cleanse(salted.data(), salted.size());
    return true;
}

bool MakeLoginVerifier(std::string_view password, const LoginChallenge& challenge,
                       LoginVerifier& verifier)
{
    SecretString clientKey;
    if (!DeriveLoginKeys(password, challenge, clientKey, verifier.serverKey))
    {
        return false;
    }
    LoginDigest stored{};
    // Only the hash of the client key goes into the verifier. The client key itself stays in the
    // local secret, as it is what a client needs to make a proof.
    SHA256(clientKey.Bytes().data(), clientKey.Size(), stored.data());
    AssignAndWipe(verifier.storedKey, stored);
    verifier.salt = challenge.salt;
    verifier.iterations = challenge.iterations;
    return true;
}

std::vector<uint8_t> LoginAuthMessage(std::string_view userName, const LoginNonce& clientNonce,
                                      const LoginNonce& serverNonce,
                                      const LoginChallenge& challenge)
{
    // The message is version, name length, name, client nonce, server nonce, salt and count. A
    // four-letter name gives 4 + 4 + 4 + 16 + 16 + 20 = 64 bytes.
    std::vector<uint8_t> message(4);
    PutLittleEndian(message.data(), kLoginVersion);
    // The name's length first, so that no name and nonce pair reads as another.
    const size_t lengthAt = message.size();
    message.resize(lengthAt + 4);
    // The pointer is taken again after the resize, which may have moved the buffer.
    PutLittleEndian(message.data() + lengthAt, uint32_t(userName.size()));
    const std::span<const uint8_t> name = TextBytes(userName);
    message.insert(message.end(), name.begin(), name.end());
    message.insert(message.end(), clientNonce.begin(), clientNonce.end());
    message.insert(message.end(), serverNonce.begin(), serverNonce.end());
    const auto encoded = challenge.Encode();
    message.insert(message.end(), encoded.begin(), encoded.end());
    return message;
}

LoginDigest ClientLoginProof(const SecretString& clientKey, std::span<const uint8_t> authMessage)
{
    LoginDigest stored{};
    SHA256(clientKey.Bytes().data(), clientKey.Size(), stored.data());
    LoginDigest proof = LoginHmac(stored, authMessage);
    OPENSSL_cleanse(stored.data(), stored.size());
    // XOR hides the client key behind an HMAC that is specific to this message, so fresh nonces
    // give a different proof for the same password.
    for (size_t i = 0; i < proof.size() && i < clientKey.Size(); ++i)
    {
        proof[i] ^= clientKey.Bytes()[i];
    }
    return proof;
}

bool IsClientLoginProofValid(const SecretString& storedKey, std::span<const uint8_t> authMessage,
                             const LoginDigest& proof)
{
    // The comparison below reads a full 32 bytes from the stored key, so a key of another size is
    // refused first.
    if (storedKey.Size() != sizeof(LoginDigest))
    {
        return false;
    }
    LoginDigest clientKey = LoginHmac(storedKey.Bytes(), authMessage);
    for (size_t i = 0; i < clientKey.size(); ++i)
    {
        // The same HMAC cancels out: (key XOR mac) XOR mac is the key. A wrong proof or a
        // different message yields other bytes, whose hash does not match.
        clientKey[i] ^= proof[i];
    }
    LoginDigest hashed{};
    SHA256(clientKey.data(), clientKey.size(), hashed.data());
    OPENSSL_cleanse(clientKey.data(), clientKey.size());
    return CRYPTO_memcmp(hashed.data(), storedKey.Bytes().data(), hashed.size()) == 0;
}

LoginDigest ServerLoginSignature(const SecretString& serverKey,
                                 std::span<const uint8_t> authMessage)
{
    return LoginHmac(serverKey.Bytes(), authMessage);
}

LoginDigest LoginHmac(std::span<const uint8_t> key, std::span<const uint8_t> data)
{
    LoginDigest digest{};
    unsigned int length = 0;
    HMAC(EVP_sha256(), key.data(), int(key.size()), data.data(), data.size(), digest.data(),
         &length);
    return digest;
}

bool AreLoginDigestsEqual(const LoginDigest& first, const LoginDigest& second)
{
    // Unlike memcmp, the time taken does not depend on where the first difference lies.
    return CRYPTO_memcmp(first.data(), second.data(), first.size()) == 0;
}

bool FillLoginRandom(std::span<uint8_t> bytes)
{
    return RAND_bytes(bytes.data(), int(bytes.size())) == 1;
}
