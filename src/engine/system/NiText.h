#pragma once
// Narrow text helpers shared by the engine libraries.

#include <memory>
#include <string>

// A heap copy of the text, or null for null.
std::unique_ptr<char[]> NiStrdup(const char* text);

// Whether two texts are equal; two nulls are equal, a null and a text are not.
bool NiSameText(const char* a, const char* b);

// An engine path (narrow, one byte a character) in the program's UTF-16 form
// for the file functions of the platform layer.
std::u16string NiWidenPath(const char* path);
