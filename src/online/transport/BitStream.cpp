/*
 * Writes append at m_bitsUsed and reads advance m_readPosition, both over m_data, which points to
 * the inline buffer, the heap vector or a borrowed block. Every write calls Reserve first, which
 * replaces a borrowed block by a copy and grows the buffer. Writes store whole bytes when they
 * start one and OR into a byte already begun, so old content left by Clear does not show through.
 */
#include "online/transport/BitStream.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <new>

namespace {
// Growth doubles the needed size, which has to stay a 32-bit bit count.
constexpr int64_t kMaxBits = std::numeric_limits<int32_t>::max() / 2;
} // namespace

BitStream::BitStream() : m_data(m_inline) {}

// The const_cast holds only because m_ownsBuffer is false, which makes Reserve copy the block
// before a write. A negative size gives an empty stream.
BitStream::BitStream(const uint8_t* block, int32_t bytes)
    : m_bitsUsed(8 * std::max(bytes, 0)), m_bitsAllocated(m_bitsUsed),
      m_data(const_cast<uint8_t*>(block)), m_ownsBuffer(false)
{
}

std::unique_ptr<BitStream> BitStream::Fresh()
{
    auto stream = std::make_unique<BitStream>();
    stream->MoveToHeap(kFreshBytes);
    stream->m_bitsAllocated = 8 * kFreshBytes;
    return stream;
}

// Copies by the old m_bitsAllocated and does not update it, so callers set the new capacity
// afterwards.
void BitStream::MoveToHeap(int32_t bytes)
{
    std::vector<uint8_t> heap(size_t(bytes), 0);
    const int32_t kept = std::min(ByteCount(m_bitsAllocated), bytes);
    if (kept > 0)
    {
        std::memcpy(heap.data(), m_data, size_t(kept));
    }
    m_heap = std::move(heap);
    m_data = m_heap.data();
    m_ownsBuffer = true;
}

void BitStream::Reserve(int32_t n)
{
    const int64_t needed = int64_t(m_bitsUsed) + std::max(n, 0);
    if (needed > kMaxBits)
    {
        throw std::bad_alloc();
    }
    if (!m_ownsBuffer)
    {
        // A borrowed block is never written: the stream takes a copy of its own first.
        MoveToHeap(std::max(ByteCount(m_bitsAllocated), 1));
        // An empty block still gets one heap byte; with m_heap left empty, the growth below would
        // take the stream for an inline one.
        m_bitsAllocated = std::max(m_bitsAllocated, 8);
    }
    if (ByteCount(needed) <= ByteCount(m_bitsAllocated))
    {
        return;
    }
    // Writing one bit after 2048 needs 2049 bits, or 257 bytes; doubling gives 4098 bits, or 513
    // bytes, and the stream leaves the inline buffer.
    const int32_t newBits = int32_t(2 * needed);
    const int32_t newBytes = ByteCount(newBits);
    if (m_heap.empty())
    {
        if (newBytes > kInlineBytes)
        {
            MoveToHeap(newBytes);
        }
    }
    else
    {
        m_heap.resize(size_t(newBytes), 0);
        // The resize may move the block, so the pointer is taken again.
        m_data = m_heap.data();
    }
    m_bitsAllocated = std::max(m_bitsAllocated, newBits);
}

void BitStream::WriteBit(bool bit)
{
    Reserve(1);
    const int32_t offset = m_bitsUsed % 8;
    uint8_t& byte = m_data[m_bitsUsed / 8];
    if (offset == 0)
    {
        // Assigning the whole byte clears the bits after this one, which later writes rely on when
        // they OR.
        byte = bit ? 0x80 : 0x00;
    }
    else if (bit)
    {
        byte |= uint8_t(0x80 >> offset);
    }
    ++m_bitsUsed;
}

void BitStream::WriteBits(const uint8_t* source, int32_t n)
{
    if (n < 1)
    {
        return;
    }
    Reserve(n);
    const int32_t offset = m_bitsUsed % 8;
    if (offset == 0 && n >= 8)
    {
        // Whole bytes on a byte boundary are a block copy.
        const int32_t whole = n / 8;
        std::memcpy(m_data + m_bitsUsed / 8, source, size_t(whole));
        m_bitsUsed += 8 * whole;
        source += whole;
        n -= 8 * whole;
    }
    // The offset stays valid for the whole loop, since each pass but the last moves by exactly 8
    // bits.
    for (; n > 0; n -= 8, ++source)
    {
        uint8_t b = *source;
        if (n < 8)
        {
            // Moves the low n bits to the top and drops the rest: 3 bits of value 5 become
            // 10100000.
            b = uint8_t(b << (8 - n));
        }
        uint8_t* at = m_data + m_bitsUsed / 8;
        if (offset == 0)
        {
            at[0] = b;
        }
        else
        {
            at[0] |= uint8_t(b >> offset);
            // The next byte is touched only when bits spill over. At offset 6 those 3 bits split
            // into 10 here and 1 at the top of the next byte.
            if (8 - offset < n)
            {
                at[1] = uint8_t(b << (8 - offset));
            }
        }
        m_bitsUsed += std::min(n, 8);
    }
}

void BitStream::WriteBytes(const uint8_t* source, int32_t count)
{
    WriteBits(source, 8 * std::max(count, 0));
}

// As 32 bits, 300 has two zero top bytes: two 1 flags, a 0 flag and 16 bits make 19. The value 5
// takes three 1 flags, one more for the short form and 4 bits, 8 in all.
void BitStream::WritePacked(const uint8_t* value, int32_t n)
{
    for (int32_t i = n / 8 - 1; i >= 1; --i)
    {
        if (value[i] == 0)
        {
            WriteBit(true);
            continue;
        }
        WriteBit(false);
        WriteBits(value, 8 * (i + 1));
        return;
    }
    if (value[0] < 16)
    {
        WriteBit(true);
        WriteBits(value, 4);
    }
    else
    {
        WriteBit(false);
        WriteBits(value, 8);
    }
}

bool BitStream::ReadBit(bool& bit)
{
    if (GetBitsLeft() < 1)
    {
        return false;
    }
    bit = (m_data[m_readPosition / 8] & (0x80 >> (m_readPosition % 8))) != 0;
    ++m_readPosition;
    return true;
}

bool BitStream::ReadBits(uint8_t* destination, int32_t n)
{
    // A count below 1 fails here, while WriteBits accepts it as nothing to do.
    if (n < 1 || GetBitsLeft() < n)
    {
        return false;
    }
    std::memset(destination, 0, size_t(ByteCount(n)));
    const int32_t offset = m_readPosition % 8;
    if (offset == 0 && n >= 8)
    {
        const int32_t whole = n / 8;
        std::memcpy(destination, m_data + m_readPosition / 8, size_t(whole));
        m_readPosition += 8 * whole;
        destination += whole;
        n -= 8 * whole;
    }
    for (; n > 0; n -= 8, ++destination)
    {
        const uint8_t* at = m_data + m_readPosition / 8;
        uint8_t b = uint8_t(at[0] << offset);
        // Reading the second byte only when the value reaches into it keeps the last read inside
        // the buffer.
        if (offset > 0 && 8 - offset < n)
        {
            b |= uint8_t(at[1] >> (8 - offset));
        }
        if (n < 8)
        {
            *destination = uint8_t(b >> (8 - n));
            m_readPosition += n;
            return true;
        }
        *destination = b;
        m_readPosition += 8;
    }
    return true;
}

bool BitStream::ReadBytes(uint8_t* destination, int32_t count)
{
    if (count < 0)
    {
        return false;
    }
    if (m_readPosition % 8 == 0)
    {
        // Compared in 64 bits, because 8 * count overflows 32 bits from a count of 268435456 on.
        if (int64_t(GetBitsLeft()) < 8 * int64_t(count))
        {
            return false;
        }
        if (count > 0)
        {
            std::memcpy(destination, m_data + m_readPosition / 8, size_t(count));
            m_readPosition += 8 * count;
        }
        return true;
    }
    // Inside a byte a count of 0 fails, though on a byte boundary it succeeds.
    return count > 0 && int64_t(GetBitsLeft()) >= 8 * int64_t(count) &&
           ReadBits(destination, 8 * count);
}

// Undoes WritePacked flag by flag. A failure can leave the read position past flags already taken,
// so a caller that wants to retry must restore it.
bool BitStream::ReadPacked(uint8_t* destination, int32_t n)
{
    bool flag = false;
    for (int32_t i = n / 8 - 1; i >= 1; --i)
    {
        if (!ReadBit(flag))
        {
            return false;
        }
        if (!flag)
        {
            return ReadBits(destination, 8 * (i + 1));
        }
        destination[i] = 0;
    }
    if (!ReadBit(flag))
    {
        return false;
    }
    // ReadBits clears the destination byte first, so the short form leaves its upper four bits
    // zero.
    return ReadBits(destination, flag ? 4 : 8);
}

std::vector<uint8_t> BitStream::CopyOut(int32_t& bits) const
{
    bits = m_bitsUsed;
    return std::vector<uint8_t>(m_data, m_data + ByteCount(m_bitsUsed));
}

void BitStream::Clear()
{
    m_bitsUsed = 0;
    m_readPosition = 0;
}

bool BitStream::SetReadPosition(int32_t position)
{
    // A position equal to the bits used is allowed and means nothing is left to read.
    if (position < 0 || position > m_bitsUsed)
    {
        return false;
    }
    m_readPosition = position;
    return true;
}
