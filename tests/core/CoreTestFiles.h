#pragma once
// Scratch folders and files for the tests of the file-reading core services.

#include "core/ErrorImpl.h"
#include "core/Strings.h"
#include "platform/win32/FileSystem.h"
#include "platform/win32/Utf.h"
#include "support/TempFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace coretest {
inline std::string Utf8(std::u16string_view text)
{
    return platform::Utf16ToUtf8(text);
}

inline std::vector<std::string> Utf8List(const WStringList& list)
{
    std::vector<std::string> out;
    for (const WString& text : list)
    {
        out.push_back(Utf8(text));
    }
    return out;
}

// Stands in for the game's error sink: keeps every log entry it is handed, as UTF-8.
class EntrySink
{
public:
    void OnEntry(const WString& entry) { entries.push_back(platform::Utf16ToUtf8(entry)); }
    std::unique_ptr<ErrorImpl::Listener> Listener()
    {
        return std::make_unique<MemberCallback1Param<EntrySink, const WString&>>(
            this, &EntrySink::OnEntry);
    }
    std::vector<std::string> entries;
};

inline void WriteBytes(const std::filesystem::path& path, const std::string& bytes)
{
    std::filesystem::create_directories(path.parent_path());
    std::ofstream(path, std::ios::binary) << bytes;
}

// The text as UTF-16 little-endian, after the signature FF FE when withSignature.
inline std::string Utf16File(std::u16string_view text, bool withSignature = true)
{
    std::string bytes = withSignature ? "\xFF\xFE" : "";
    for (const char16_t c : text)
    {
        bytes += static_cast<char>(c & 0xFF);
        bytes += static_cast<char>(c >> 8);
    }
    return bytes;
}

// A file of the given size that holds only zero bytes, made without writing them.
inline void WriteEmptyFile(const std::filesystem::path& path, uintmax_t size)
{
    std::ofstream(path, std::ios::binary).close();
    std::filesystem::resize_file(path, size);
}

// The log entries a refusal of the file should leave: the message, with "@"
// standing for the file's path, or none for an empty message.
inline std::vector<std::string> EntriesFor(std::string message, const std::filesystem::path& path)
{
    if (message.empty())
    {
        return {};
    }
    message.replace(message.find('@'), 1, path.string());
    return {message};
}

inline std::string ReadBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
} // namespace coretest
