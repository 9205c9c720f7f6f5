#pragma once
// Reading a UTF-16 little-endian text file that starts with the signature bytes FF FE.

#include "core/Strings.h"

#include <cstddef>
#include <optional>
#include <string_view>

// Larger files are refused: no text file of the program comes near this size,
// and reading one would only exhaust memory.
constexpr size_t kMaxUnicodeTextFileBytes = size_t{64} << 20;

// The text after the signature bytes; nothing when the file cannot be opened, is
// larger than the limit, or does not start with FF FE, each but a missing file
// logged with the file's name and the reason. A last single byte of an odd-sized
// file is ignored.
std::optional<WString> ReadUnicodeTextFile(std::u16string_view path);

// The text of bytes already in memory; nothing without the signature.
std::optional<WString> DecodeUnicodeText(const unsigned char* bytes, size_t size);
