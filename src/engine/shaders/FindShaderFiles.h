#pragma once
// The walk that both shader libraries share: the paths of the files with one
// extension in a folder and, when asked, its subfolders.

#include <cstdint>
#include <string>
#include <vector>

// Appends every file whose extension (with its dot) matches without regard to
// case; returns how many were added. Names are joined with "\".
uint32_t FindShaderFiles(const char* directory, const char* extension, bool recurse,
                         std::vector<std::string>& list);

// Appends the path when its extension matches.
bool AddShaderFile(const char* path, const char* extension, std::vector<std::string>& list);
