#pragma once
// The bit buffer under every network message and every recorded object update. Bit k of the
// stream is the bit with mask 0x80 >> (k mod 8) of byte k div 8; values are never aligned.
// A stream starts on a 256-byte buffer inside itself and moves to the heap once it outgrows
// it; a stream made over a borrowed block only reads it, and copies it before any write.
//
// The bits of the current byte at and after the write position are always zero, which lets a
// write that starts inside a byte OR its bits in.

#include <cstdint>
#include <memory>
#include <vector>

class BitStream
{
public:
    static constexpr int32_t kInlineBytes = 256;
    static constexpr int32_t kInlineBits = 8 * kInlineBytes;
    static constexpr int32_t kFreshBytes = 1000;

    // Empty, on the inline buffer.
    BitStream();
    // Reads the block of the given bytes, which the caller keeps alive while the stream reads.
    BitStream(const uint8_t* block, int32_t bytes);
    BitStream(const BitStream&) = delete;
    BitStream& operator=(const BitStream&) = delete;

    // Empty, on a new heap block of kFreshBytes.
    static std::unique_ptr<BitStream> Fresh();

    void WriteBit(bool bit);
    // Appends n bits from the source bytes: whole bytes most significant bit first, and of a
    // last partial byte its low n mod 8 bits. Nothing for n < 1.
    void WriteBits(const uint8_t* source, int32_t n);
    void WriteBytes(const uint8_t* source, int32_t count);
    // An unsigned value of n bits (a multiple of 8), its bytes least significant first, in the
    // packed form: leading zero bytes cost one bit each, a last byte below 16 five bits.
    void WritePacked(const uint8_t* value, int32_t n);

    bool ReadBit(bool& bit);
    // Fails without moving when fewer than n bits remain; a last partial byte arrives in the
    // low bits of its destination byte.
    bool ReadBits(uint8_t* destination, int32_t n);
    bool ReadBytes(uint8_t* destination, int32_t count);
    bool ReadPacked(uint8_t* destination, int32_t n);

    // Makes room for n more bits; throws std::bad_alloc past what the 32-bit counts can hold.
    void Reserve(int32_t n);
    // The used bytes (the last one padded with zero bits); bits is set to the bits used.
    std::vector<uint8_t> CopyOut(int32_t& bits) const;

    // Forgets the content, keeping the buffer.
    void Clear();
    int32_t GetBitsUsed() const { return m_bitsUsed; }
    int32_t GetBitsAllocated() const { return m_bitsAllocated; }
    int32_t GetReadPosition() const { return m_readPosition; }
    // Moves the read position, within the bits used.
    bool SetReadPosition(int32_t position);
    int32_t GetBitsLeft() const { return m_bitsUsed - m_readPosition; }
    const uint8_t* GetData() const { return m_data; }
    bool IsOnHeap() const { return !m_heap.empty(); }

private:
    static int32_t ByteCount(int64_t bits) { return int32_t((bits + 7) / 8); }
    void MoveToHeap(int32_t bytes);

    int32_t m_bitsUsed = 0;
    int32_t m_bitsAllocated = kInlineBits;
    int32_t m_readPosition = 0;
    uint8_t* m_data = nullptr;
    bool m_ownsBuffer = true;
    std::vector<uint8_t> m_heap;
    uint8_t m_inline[kInlineBytes] = {};
};
