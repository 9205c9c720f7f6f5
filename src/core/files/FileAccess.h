#pragma once
// Whole-file access for the core services: asking whether a path names a
// readable file, reading a file whole within a size limit, and writing a file
// so that a failure never costs the old one. The new contents go to a
// temporary file beside the target, which is renamed over the target only once
// every byte is written and the file is closed.

#include "core/memory/LargeBuffer.h"
#include <cstddef>
#include <cstdio>

#include <initializer_list>
#include <string>
#include <string_view>

enum class FileReadResult
{
    Read,
    Missing,  // nothing there, or it cannot be opened
    NotAFile, // a folder or another entry that is no regular file
    TooLarge, // larger than the reader's limit; nothing was read
    Failed,   // an error while reading
};

// The reason a read gave no bytes, for log messages.
const char* FileReadReason(FileReadResult result);

// True for the results that mean "no such file", which readers pass over
// quietly; the others are refusals of a file that is there.
bool IsMissingFile(FileReadResult result);

// True when the path names a regular file that can be opened for reading.
bool IsReadableFile(std::u16string_view path);

// The bytes of a file read whole, into memory that is not cleared first, so a
// large file is written to memory once.
struct FileBytes
{
    LargeBuffer buffer;
    size_t size = 0;

    std::string_view View() const { return {buffer.Data(), size}; }
};

// Reads the whole file into bytes (emptied on any other result). A file larger
// than maxBytes is refused before anything is allocated for it, and one that
// grows past it while being read is refused too.
FileReadResult ReadWholeFile(std::u16string_view path, size_t maxBytes, FileBytes& bytes);
FileReadResult ReadWholeFile(std::u16string_view path, size_t maxBytes, std::string& bytes);

// The names the replacement writer uses beside a target.
inline constexpr std::u16string_view kReplacementSuffix = u".tmp";
inline constexpr std::u16string_view kBackupSuffix = u".bak";

enum class FileBackup
{
    None,
    Keep, // the old file, when there is one, is first copied to its name plus ".bak"
};

// Starts the replacement of path: the temporary file, open for writing; null
// when it cannot be created.
FILE* OpenReplacement(std::u16string_view path);

// Closes the temporary file. When complete is set and it closed without error,
// it takes the place of path; otherwise it is deleted and path keeps its old
// contents. True when the new file is in place.
bool FinishReplacement(FILE* file, std::u16string_view path, bool complete, FileBackup backup);

// Writes the pieces, in order, as the new contents of path.
bool WriteFileReplacing(std::u16string_view path, std::initializer_list<std::string_view> pieces,
                        FileBackup backup);
