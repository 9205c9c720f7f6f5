// SHA-1 throughput of SHA1Hasher over a 64 MB message, against OpenSSL's own
// SHA-1 on the same bytes (ratio = our speed / OpenSSL's).
#include "core/SHA1Hasher.h"

#include "ReferenceTiming.h"

#include <benchmark/benchmark.h>
#include <openssl/evp.h>

#include <cstring>
#include <vector>

namespace {
// Hashes one message with both implementations in every iteration and compares the digests, so a
// mismatch ends in an error instead of a ratio. The message is built on the first call and kept
// for later ones.
const std::vector<uint8_t>& Message()
{
    static const std::vector<uint8_t> message = [] {
        std::vector<uint8_t> bytes(64u << 20);
        for (size_t i = 0; i < bytes.size(); ++i)
        {
            // The shift adds 1 every 8192 bytes, so byte 0 is 0 and byte 8192 is 1.
            bytes[i] = static_cast<uint8_t>(i * 131 + (i >> 13));
        }
        return bytes;
    }();
    return message;
}

void Sha1AgainstOpenSsl(benchmark::State& state)
{
    const std::vector<uint8_t>& message = Message();
    uint8_t ours[SHA1Hasher::kDigestSize] = {};
    uint8_t reference[EVP_MAX_MD_SIZE] = {};
    MeasureAgainstReference(
        state,
        [&] {
            SHA1Hasher hasher;
            hasher.Update(message.data(), message.size());
            hasher.Final();
            std::memcpy(ours, hasher.Digest(), sizeof(ours));
            return true;
        },
        [&] {
            // This pass must run second, because it checks the digest the first pass left in ours.
            unsigned int size = 0;
            return EVP_Digest(message.data(), message.size(), reference, &size, EVP_sha1(),
                              nullptr) == 1 &&
                   size == sizeof(ours) && std::memcmp(ours, reference, sizeof(ours)) == 0;
        });
}
BENCHMARK(Sha1AgainstOpenSsl)->Unit(benchmark::kMillisecond)->UseRealTime();
} // namespace
