/*
 * Moves bytes between callers and a C stream through one block of memory. When reading, the block
 * holds m_uiBufferReadSize bytes and m_uiPos marks the next one to deliver; when writing, m_uiPos
 * counts the bytes still waiting for Flush. Requests too large for the block go straight to the
 * stream. Once m_bGood is false, Read, Write and Seek return without doing anything.
 */
#include "engine/system/NiBufferedFile.h"

#include "engine/system/NiText.h"
#include "platform/win32/FileSystem.h"

#include <cstring>
#include <string>

// Both pointers start from constant addresses, so they are set before any dynamic initializer
// runs.
NiBufferedFile::CreateFunction NiBufferedFile::ms_pfnCreate = &NiBufferedFile::DefaultCreate;
NiBufferedFile::AccessFunction NiBufferedFile::ms_pfnAccess = &NiBufferedFile::DefaultAccess;

std::unique_ptr<NiBufferedFile> NiBufferedFile::GetFile(const char* path, OpenMode mode,
                                                        uint32_t bufferSize)
{
    return ms_pfnCreate(path, mode, bufferSize);
}

bool NiBufferedFile::Access(const char* path, OpenMode mode)
{
    return ms_pfnAccess(path, mode);
}

void NiBufferedFile::SetFileCreateFunction(CreateFunction function)
{
    // Null restores the default, so GetFile always has a function to call.
    ms_pfnCreate = function ? function : &DefaultCreate;
}

void NiBufferedFile::SetFileAccessFunction(AccessFunction function)
{
    ms_pfnAccess = function ? function : &DefaultAccess;
}

std::unique_ptr<NiBufferedFile> NiBufferedFile::DefaultCreate(const char* path, OpenMode mode,
                                                              uint32_t bufferSize)
{
    return std::make_unique<NiBufferedFile>(path, mode, bufferSize);
}

// The test is a real open in the given mode: WRITE_ONLY opens with wb, which creates the file or
// empties an existing one. Size 0 avoids allocating a buffer.
bool NiBufferedFile::DefaultAccess(const char* path, OpenMode mode)
{
    NiBufferedFile file(path, mode, 0);
    return file.IsGood();
}

NiBufferedFile::NiBufferedFile(const char* path, OpenMode mode, uint32_t bufferSize)
    : m_uiBufferAllocSize(bufferSize), m_eMode(mode)
{
    // Any mode other than the first two opens for appending.
    const char16_t* openMode = mode == READ_ONLY ? u"rb" : (mode == WRITE_ONLY ? u"wb" : u"ab");
    m_pFile = path ? _wfopen(NiWidenPath(path).c_str(), openMode) : nullptr;
    m_bGood = m_pFile != nullptr;
    if (m_bGood && m_uiBufferAllocSize > 0)
    {
        m_pBuffer = std::make_unique<char[]>(m_uiBufferAllocSize);
    }
}

NiBufferedFile::~NiBufferedFile()
{
    if (m_pFile)
    {
        if (m_bGood)
        {
            // Pending bytes must reach the stream before fclose, which knows nothing of m_pBuffer.
            Flush();
        }
        std::fclose(m_pFile);
    }
}

// Reading drops the buffered bytes; writing hands them to the C stream, without an fflush.
bool NiBufferedFile::Flush()
{
    if (m_eMode == READ_ONLY)
    {
        m_uiBufferReadSize = 0;
        m_uiPos = 0;
        return true;
    }
    if (m_uiPos > 0)
    {
        if (std::fwrite(m_pBuffer.get(), 1, m_uiPos, m_pFile) != m_uiPos)
        {
            m_bGood = false;
            return false;
        }
        m_uiPos = 0;
    }
    return true;
}

uint32_t NiBufferedFile::Read(void* buffer, uint32_t bytes)
{
    if (!m_bGood)
    {
        return 0;
    }
    char* out = static_cast<char*>(buffer);
    const uint32_t available = m_uiBufferReadSize - m_uiPos;
    if (bytes <= available)
    {
        std::memcpy(out, m_pBuffer.get() + m_uiPos, bytes);
        m_uiPos += bytes;
        return bytes;
    }
    if (available > 0)
    {
        std::memcpy(out, m_pBuffer.get() + m_uiPos, available);
    }
    // Empties the block first, or a direct read below would leave the old bytes to be delivered
    // again.
    Flush();
    const uint32_t remaining = bytes - available;
    if (remaining > m_uiBufferAllocSize)
    {
        return available +
               static_cast<uint32_t>(std::fread(out + available, 1, remaining, m_pFile));
    }
    // With a 4096-byte block, 100 bytes left and 300 wanted, 100 are copied above, the block is
    // refilled, 200 come from it and m_uiPos becomes 200.
    m_uiBufferReadSize =
        static_cast<uint32_t>(std::fread(m_pBuffer.get(), 1, m_uiBufferAllocSize, m_pFile));
    const uint32_t delivered = remaining < m_uiBufferReadSize ? remaining : m_uiBufferReadSize;
    std::memcpy(out + available, m_pBuffer.get(), delivered);
    m_uiPos = delivered;
    return available + delivered;
}

uint32_t NiBufferedFile::Write(const void* buffer, uint32_t bytes)
{
    if (!m_bGood)
    {
        return 0;
    }
    const char* in = static_cast<const char*>(buffer);
    const uint32_t space = m_uiBufferAllocSize - m_uiPos;
    if (bytes <= space)
    {
        if (bytes > 0)
        {
            std::memcpy(m_pBuffer.get() + m_uiPos, in, bytes);
        }
        m_uiPos += bytes;
        return bytes;
    }
    if (space > 0)
    {
        std::memcpy(m_pBuffer.get() + m_uiPos, in, space);
    }
    // Marks the whole block as pending, so that Flush writes the part just added too. With size 8,
    // m_uiPos 6 and 5 bytes to write, 2 fill the block, 8 are flushed and 3 stay buffered.
    m_uiPos = m_uiBufferAllocSize;
    if (!Flush())
    {
        return 0;
    }
    const uint32_t remaining = bytes - space;
    if (remaining >= m_uiBufferAllocSize)
    {
        return space + static_cast<uint32_t>(std::fwrite(in + space, 1, remaining, m_pFile));
    }
    std::memcpy(m_pBuffer.get(), in + space, remaining);
    m_uiPos = remaining;
    return bytes;
}

void NiBufferedFile::Seek(int32_t offset, int origin)
{
    if (!m_bGood)
    {
        return;
    }
    if (origin == SEEK_CUR)
    {
        const int64_t target = static_cast<int64_t>(m_uiPos) + offset;
        if (target >= 0 && target < static_cast<int64_t>(m_uiBufferReadSize))
        {
            m_uiPos = static_cast<uint32_t>(target);
            return;
        }
        // When reading, the stream already stands at the end of the block. With 100 bytes
        // buffered, m_uiPos 40 and offset 80, the stream has to move by 20. This must precede
        // Flush, which clears both counts.
        offset = static_cast<int32_t>(offset + static_cast<int64_t>(m_uiPos) - m_uiBufferReadSize);
    }
    Flush();
    m_bGood = std::fseek(m_pFile, offset, origin) == 0;
}

uint32_t NiBufferedFile::GetFileSize()
{
    if (!m_pFile)
    {
        return 0;
    }
    const long current = std::ftell(m_pFile);
    std::fseek(m_pFile, 0, SEEK_END);
    const long end = std::ftell(m_pFile);
    // Restoring the position keeps the stream in step with the buffered bytes.
    std::fseek(m_pFile, current, SEEK_SET);
    if (current < 0 || end < 0)
    {
        return 0;
    }
    return static_cast<uint32_t>(end);
}
