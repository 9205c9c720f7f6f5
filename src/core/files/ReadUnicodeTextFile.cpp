/*
 * Loads a whole file within the size limit and turns its bytes into UTF-16 text, with the decoding
 * kept apart so that it also works on bytes from memory.
 */
#include "core/files/ReadUnicodeTextFile.h"

#include "core/ErrorImpl.h"
#include "core/files/FileAccess.h"

#include <string>

std::optional<WString> DecodeUnicodeText(const unsigned char* bytes, size_t size)
{
    // The size is tested first, so neither signature byte is read from a shorter buffer. The
    // signature alone gives an empty text, not nullopt.
    if (size < 2 || bytes[0] != 0xFF || bytes[1] != 0xFE)
    {
        return std::nullopt;
    }
    WString text;
    text.resize((size - 2) / 2);
    for (size_t i = 0; i < text.size(); ++i)
    {
        // The low byte comes first: 41 00 gives 0x0041. Surrogate pairs stay two units and are not
        // checked.
        text[i] = static_cast<char16_t>(bytes[2 + 2 * i] | (bytes[3 + 2 * i] << 8));
    }
    return text;
}

std::optional<WString> ReadUnicodeTextFile(std::u16string_view path)
{
    std::string bytes;
    const FileReadResult result = ReadWholeFile(path, kMaxUnicodeTextFileBytes, bytes);
    if (result != FileReadResult::Read)
    {
        ERRORLOG()
            .At(u"Source\\ReadUnicodeTextFile.cpp", __LINE__)
            .Console(IsMissingFile(result), u"Text file \"#\" cannot be read (#)", path,
                     FileReadReason(result));
        return std::nullopt;
    }
    std::optional<WString> text =
        DecodeUnicodeText(reinterpret_cast<const unsigned char*>(bytes.data()), bytes.size());
    if (!text)
    {
        ERRORLOG()
            .At(u"Source\\ReadUnicodeTextFile.cpp", __LINE__)
            .Console(
                u"Text file \"#\" is refused: it does not start with the UTF-16 signature FF FE",
                path);
    }
    return text;
}
