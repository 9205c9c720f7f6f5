#include "core/files/FileAccess.h"

#include "core/Strings.h"
#include "platform/win32/FileMove.h"
#include "platform/win32/FileSystem.h"

#include <algorithm>
#include <cstring>
#include <filesystem>
#include <memory>
#include <system_error>

namespace {
using FileCloser = std::unique_ptr<FILE, int (*)(FILE*)>;

std::filesystem::file_status HostStatus(std::u16string_view path)
{
    std::error_code ignored;
    return std::filesystem::status(platform::ToHostPath(path), ignored);
}

WString WithSuffix(std::u16string_view path, std::u16string_view suffix)
{
    return WString(path) + WString(suffix);
}

// The old file is copied, not moved, so the target exists throughout the save.
// A backup that cannot be made does not stop the save.
void CopyToBackup(std::u16string_view path)
{
    if (!std::filesystem::is_regular_file(HostStatus(path)))
    {
        return;
    }
    std::error_code ignored;
    std::filesystem::copy_file(platform::ToHostPath(path),
                               platform::ToHostPath(WithSuffix(path, kBackupSuffix)),
                               std::filesystem::copy_options::overwrite_existing, ignored);
}
} // namespace

const char* FileReadReason(FileReadResult result)
{
    switch (result)
    {
    case FileReadResult::Read:
        return "";
    case FileReadResult::Missing:
        return "missing";
    case FileReadResult::NotAFile:
        return "not a file";
    case FileReadResult::TooLarge:
        return "larger than the size limit";
    case FileReadResult::Failed:
        break;
    }
    return "read error";
}

bool IsMissingFile(FileReadResult result)
{
    return result == FileReadResult::Missing || result == FileReadResult::NotAFile;
}

bool IsReadableFile(std::u16string_view path)
{
    if (!std::filesystem::is_regular_file(HostStatus(path)))
    {
        return false;
    }
    const FileCloser file(_wfopen(WString(path).c_str(), u"rb"), &std::fclose);
    return file != nullptr;
}

FileReadResult ReadWholeFile(std::u16string_view path, size_t maxBytes, FileBytes& bytes)
{
    bytes = FileBytes();
    // Tested before opening: opening a pipe or device could wait forever.
    const std::filesystem::file_status status = HostStatus(path);
    if (!std::filesystem::exists(status))
    {
        return FileReadResult::Missing;
    }
    if (!std::filesystem::is_regular_file(status))
    {
        return FileReadResult::NotAFile;
    }
    const FileCloser file(_wfopen(WString(path).c_str(), u"rb"), &std::fclose);
    if (!file)
    {
        return FileReadResult::Missing;
    }
    if (std::fseek(file.get(), 0, SEEK_END) != 0)
    {
        return FileReadResult::Failed;
    }
    const long size = std::ftell(file.get());
    if (size < 0 || std::fseek(file.get(), 0, SEEK_SET) != 0)
    {
        return FileReadResult::Failed;
    }
    if (static_cast<unsigned long>(size) > maxBytes)
    {
        return FileReadResult::TooLarge;
    }
    // Read to the end rather than to the measured size: a file that grows in
    // the meantime is still held to the limit. The byte past the measured size
    // shows such growth without a second read.
    const size_t largest = std::max(maxBytes, maxBytes + 1);
    size_t capacity = static_cast<size_t>(size) + 1;
    LargeBuffer data(capacity);
    size_t used = 0;
    while (true)
    {
        used += std::fread(data.Data() + used, 1, capacity - used, file.get());
        if (used > maxBytes)
        {
            return FileReadResult::TooLarge;
        }
        if (used < capacity)
        {
            break;
        }
        capacity = std::min(2 * capacity, largest);
        LargeBuffer larger(capacity);
        std::memcpy(larger.Data(), data.Data(), used);
        data = std::move(larger);
    }
    if (std::ferror(file.get()))
    {
        return FileReadResult::Failed;
    }
    bytes.buffer = std::move(data);
    bytes.size = used;
    return FileReadResult::Read;
}

FileReadResult ReadWholeFile(std::u16string_view path, size_t maxBytes, std::string& bytes)
{
    FileBytes read;
    const FileReadResult result = ReadWholeFile(path, maxBytes, read);
    bytes.assign(read.View());
    return result;
}

FILE* OpenReplacement(std::u16string_view path)
{
    return _wfopen(WithSuffix(path, kReplacementSuffix).c_str(), u"wb");
}

bool FinishReplacement(FILE* file, std::u16string_view path, bool complete, FileBackup backup)
{
    if (!file)
    {
        return false;
    }
    const bool closed = std::fclose(file) == 0;
    const WString temporary = WithSuffix(path, kReplacementSuffix);
    if (complete && closed)
    {
        if (backup == FileBackup::Keep)
        {
            CopyToBackup(path);
        }
        // Written through to the disk: a crash or power cut at any moment leaves the old or
        // the new file whole under its name, never a name over unwritten blocks.
        if (MoveFileExW(temporary.c_str(), WString(path).c_str(),
                        MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        {
            return true;
        }
    }
    DeleteFileW(temporary.c_str());
    return false;
}

bool WriteFileReplacing(std::u16string_view path, std::initializer_list<std::string_view> pieces,
                        FileBackup backup)
{
    FILE* file = OpenReplacement(path);
    if (!file)
    {
        return false;
    }
    bool complete = true;
    for (const std::string_view piece : pieces)
    {
        complete = complete && std::fwrite(piece.data(), 1, piece.size(), file) == piece.size();
    }
    return FinishReplacement(file, path, complete, backup);
}
