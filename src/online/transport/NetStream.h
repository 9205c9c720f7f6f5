#pragma once
// Typed values over a bit stream, as message bodies and the object-data packing write them.
// Multi-byte values travel least significant byte first. Values of the kinds that have two
// forms use the packed form when the stream's packed flag is set; both sides of an exchange
// must agree on the flag, nothing in the stream records it. Without a bit stream every write
// does nothing and every read fails; a read also fails when the stream ends early.

#include "core/Strings.h"
#include "engine/main/math/NiPoint3.h"
#include "online/transport/BitStream.h"

#include <bit>
#include <cstdint>
#include <cstring>
#include <memory>
#include <type_traits>

class NetStream
{
public:
    NetStream() = default;
    // Owns the bit stream.
    explicit NetStream(std::unique_ptr<BitStream> stream, bool packed = false);
    // Reads and writes a bit stream that stays the caller's.
    explicit NetStream(BitStream& stream, bool packed = false);
    NetStream(const NetStream&) = delete;
    NetStream& operator=(const NetStream&) = delete;
    ~NetStream() { Destroy(); }

    BitStream* GetStream() const { return m_stream; }
    bool IsPacked() const { return m_packed; }
    void SetPacked(bool packed) { m_packed = packed; }

    // Drops the bit stream (freeing it when owned).
    void Destroy();
    // fresh false: empties the present bit stream and keeps its buffer; fresh true: a new owned
    // bit stream on a fresh heap block.
    void Reset(bool fresh);
    // Takes the other bit stream in place of the present one.
    void Replace(std::unique_ptr<BitStream> other);

    // Integers of 8, 16, 32 or 64 bits (and 32-bit enumerations), in the form of the mode.
    template <typename T> void Write(T value) { WriteInteger(value, false); }
    template <typename T> bool Read(T& value) { return ReadInteger(value, false); }

    // Integers written plain in both modes.
    template <typename T> void WriteRaw(T value) { WriteInteger(value, true); }
    template <typename T> bool ReadRaw(T& value) { return ReadInteger(value, true); }
    void WriteRaw8(uint8_t value) { WriteRaw(value); }
    bool ReadRaw8(uint8_t& value) { return ReadRaw(value); }
    void WriteRaw32(uint32_t value) { WriteRaw(value); }
    bool ReadRaw32(uint32_t& value) { return ReadRaw(value); }
    void WriteRaw64(uint64_t value) { WriteRaw(value); }
    bool ReadRaw64(uint64_t& value) { return ReadRaw(value); }
    // The next raw byte without consuming it.
    bool PeekRaw8(uint8_t& value);

    void WriteBool(bool value);
    bool ReadBool(bool& value);

    // x, y, z as raw 32-bit IEEE values in both modes.
    void WritePoint3(const NiPoint3& point);
    bool ReadPoint3(NiPoint3& point);
    // Three 32-bit integers in the form of the mode, the third member first.
    void WriteInt3(int32_t first, int32_t second, int32_t third);
    bool ReadInt3(int32_t& first, int32_t& second, int32_t& third);
    // A raw byte, then a 32-bit integer in the form of the mode.
    void WriteByteInt(uint8_t byte, uint32_t value);
    bool ReadByteInt(uint8_t& byte, uint32_t& value);
    // A value image of n bits (a multiple of 8), least significant byte first, always packed.
    void WritePackedImage(const uint8_t* image, int32_t n);
    bool ReadPackedImage(uint8_t* image, int32_t n);

    // Plain mode only: a 16-bit length (characters + 1), the characters and a zero byte. A
    // packed stream writes nothing and fails the read. Text longer than the length can count
    // is cut to fit. The reader keeps the text up to the first zero byte it received.
    void WriteString(std::string_view text);
    bool ReadString(String& text);
    // The text narrowed; its 16-bit length in the form of the mode, then the bytes as above.
    void WriteWString(std::u16string_view text);
    bool ReadWString(WString& text);

    void WriteBytes(const uint8_t* bytes, int32_t count);
    bool ReadBytes(uint8_t* bytes, int32_t count);

    // Whether multi-byte values are reversed on this host (network byte order is its own);
    // decided once per process.
    static bool HostIsBigEndian();

private:
    template <typename T> static void ToWire(T value, uint8_t* bytes)
    {
        static_assert(std::is_trivially_copyable_v<T> && sizeof(T) <= 8);
        std::memcpy(bytes, &value, sizeof(T));
        ReverseOnBigEndianHost(bytes, sizeof(T));
    }
    template <typename T> static T FromWire(uint8_t* bytes)
    {
        ReverseOnBigEndianHost(bytes, sizeof(T));
        T value;
        std::memcpy(&value, bytes, sizeof(T));
        return value;
    }
    static void ReverseOnBigEndianHost(uint8_t* bytes, size_t count);
    // An integer's bytes in network order, plain or in the form of the mode.
    template <typename T> void WriteInteger(T value, bool plain)
    {
        uint8_t bytes[sizeof(T)];
        ToWire(value, bytes);
        if (plain)
        {
            WriteBytes(bytes, sizeof(T));
        }
        else
        {
            WriteValue(bytes, sizeof(T));
        }
    }
    template <typename T> bool ReadInteger(T& value, bool plain)
    {
        uint8_t bytes[sizeof(T)];
        if (!(plain ? ReadBytes(bytes, sizeof(T)) : ReadValue(bytes, sizeof(T))))
        {
            return false;
        }
        value = FromWire<T>(bytes);
        return true;
    }
    void WriteValue(const uint8_t* bytes, int32_t count);
    bool ReadValue(uint8_t* bytes, int32_t count);
    // The length and bytes of a narrow text; the length per mode when lengthPerMode is set.
    void WriteText(std::string_view text, bool lengthPerMode);
    bool ReadText(String& text, bool lengthPerMode);

    std::unique_ptr<BitStream> m_owned;
    BitStream* m_stream = nullptr;
    bool m_packed = false;
};
