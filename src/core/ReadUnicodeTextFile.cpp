#include "core/ReadUnicodeTextFile.h"

#include "core/ErrorImpl.h"
#include "platform/win32/FileSystem.h"

#include <cstdio>
#include <memory>
#include <vector>

WString DecodeUnicodeText(const unsigned char* bytes, size_t size)
{
    WString text;
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE)
    {
        return text;
    }
    text.resize((size - 2) / 2);
    for (size_t i = 0; i < text.size(); ++i)
    {
        text[i] = static_cast<char16_t>(bytes[2 + 2 * i] | (bytes[3 + 2 * i] << 8));
    }
    return text;
}

WString ReadUnicodeTextFile(std::u16string_view path)
{
    const WString zeroTerminated(path);
    std::unique_ptr<FILE, int (*)(FILE*)> file(_wfopen(zeroTerminated.c_str(), u"rb"),
                                               &std::fclose);
    if (!file || std::fseek(file.get(), 0, SEEK_END) != 0)
    {
        return WString();
    }
    const long size = std::ftell(file.get());
    if (size >= 0 && static_cast<unsigned long>(size) > kMaxUnicodeTextFileBytes)
    {
        ERRORLOG()
            .At(u"Source\\ReadUnicodeTextFile.cpp", __LINE__)
            .Console(u"Text file # is too large to read (# bytes)", zeroTerminated,
                     static_cast<int64_t>(size));
        return WString();
    }
    if (size < 2 || std::fseek(file.get(), 0, SEEK_SET) != 0)
    {
        return WString();
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    const size_t read = std::fread(bytes.data(), 1, bytes.size(), file.get());
    return DecodeUnicodeText(bytes.data(), read);
}
