/*
 * A byte stream over a C file whose single buffer serves reading or writing, depending on the mode
 * given at construction. GetFile and Access call through two static function pointers, so a
 * program can replace how files are opened and tested without changing the callers.
 */
#pragma once
// A file of the C library read or written through a buffer of its own.

#include "engine/system/NiByteStream.h"

#include <cstdint>
#include <cstdio>
#include <memory>

class NiBufferedFile : public NiByteStream
{
public:
    enum OpenMode : int32_t
    {
        READ_ONLY = 0,
        WRITE_ONLY = 1,
        APPEND_ONLY = 2
    };

    using CreateFunction = std::unique_ptr<NiBufferedFile> (*)(const char* path, OpenMode mode,
                                                               uint32_t bufferSize);
    using AccessFunction = bool (*)(const char* path, OpenMode mode);

    // Opens through the replaceable factory; a file that did not open comes
    // back with IsGood() false.
    static std::unique_ptr<NiBufferedFile> GetFile(const char* path, OpenMode mode,
                                                   uint32_t bufferSize);
    static bool Access(const char* path, OpenMode mode);
    // Affects later GetFile calls only; null brings back DefaultCreate.
    static void SetFileCreateFunction(CreateFunction function);
    static void SetFileAccessFunction(AccessFunction function);
    static std::unique_ptr<NiBufferedFile> DefaultCreate(const char* path, OpenMode mode,
                                                         uint32_t bufferSize);
    static bool DefaultAccess(const char* path, OpenMode mode);

    NiBufferedFile(const char* path, OpenMode mode, uint32_t bufferSize);
    ~NiBufferedFile() override;
    // Not copyable, since the object alone closes m_pFile.
    NiBufferedFile(const NiBufferedFile&) = delete;
    NiBufferedFile& operator=(const NiBufferedFile&) = delete;

    bool IsGood() const override { return m_bGood; }
    uint32_t Read(void* buffer, uint32_t bytes) override;
    uint32_t Write(const void* buffer, uint32_t bytes) override;
    // Origin 0 = start, 1 = current, 2 = end.
    virtual void Seek(int32_t offset, int origin);
    uint32_t GetFileSize();

private:
    bool Flush();

    // With 0 no buffer is allocated and non-empty transfers go directly to the stream.
    uint32_t m_uiBufferAllocSize = 0;
    // Bytes the last refill obtained; stays 0 when writing.
    uint32_t m_uiBufferReadSize = 0;
    // Next byte to deliver when reading, number of pending bytes when writing.
    uint32_t m_uiPos = 0;
    std::unique_ptr<char[]> m_pBuffer;
    FILE* m_pFile = nullptr;
    OpenMode m_eMode;
    bool m_bGood = false;

    static CreateFunction ms_pfnCreate;
    static AccessFunction ms_pfnAccess;
};
