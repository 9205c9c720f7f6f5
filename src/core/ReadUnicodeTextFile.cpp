/*
 * Reads a whole file and decodes it as little-endian UTF-16. A failed read is logged and gives an
 * empty text; data without the FF FE mark gives one too, but without a log entry.
 */
#include "core/ReadUnicodeTextFile.h"

#include "core/ErrorImpl.h"
#include "core/FileAccess.h"

#include <string>

WString DecodeUnicodeText(const unsigned char* bytes, size_t size)
{
    WString text;
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE)
    {
        return text;
    }
    // Leaves out the two mark bytes and drops an odd last byte: 7 bytes give 2 characters.
    text.resize((size - 2) / 2);
    for (size_t i = 0; i < text.size(); ++i)
    {
        text[i] = static_cast<char16_t>(bytes[2 + 2 * i] | (bytes[3 + 2 * i] << 8));
    }
    return text;
}

WString ReadUnicodeTextFile(std::u16string_view path)
{
    std::string bytes;
    const FileReadResult result = ReadWholeFile(path, kMaxUnicodeTextFileBytes, bytes);
    if (result != FileReadResult::Read)
    {
        ERRORLOG()
            .At(u"Source\\ReadUnicodeTextFile.cpp", __LINE__)
            .Console(IsMissingFile(result), u"Text file \"#\" cannot be read (#)", path,
                     FileReadReason(result));
        return WString();
    }
    return DecodeUnicodeText(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
}
