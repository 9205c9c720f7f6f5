#pragma once
// A password or key held in memory: it is wiped when replaced or destroyed, never copied, and
// has no text form, so it cannot reach a log or a dump by accident.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

class SecretString
{
public:
    SecretString() = default;
    explicit SecretString(std::string_view text) { Assign(text); }
    ~SecretString() { Clear(); }
    SecretString(const SecretString&) = delete;
    SecretString& operator=(const SecretString&) = delete;
    SecretString(SecretString&& other) noexcept : m_bytes(std::move(other.m_bytes)) {}
    SecretString& operator=(SecretString&& other) noexcept;

    // Wipes the old content first.
    void Assign(std::string_view text);
    void Assign(std::span<const uint8_t> bytes);
    void Clear();

    bool IsEmpty() const { return m_bytes.empty(); }
    size_t Size() const { return m_bytes.size(); }
    // For the one call that needs the secret (a key derivation or a MAC).
    std::span<const uint8_t> Bytes() const { return m_bytes; }

private:
    std::vector<uint8_t> m_bytes;
};
