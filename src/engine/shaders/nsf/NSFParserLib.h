#pragma once
// The entries of the NSF compiler library.

#include "engine/shaders/nsf/NSFParsedShader.h"

#include <cstdint>

// Compiles every NSF file of the folder (and its subfolders when recurse is
// set); returns the number of binary shader files written.
uint32_t RunParser(const char* directory, bool recurse);

// Parses one file into its shaders: 0 on success, -1 when the file cannot be
// read, else the number of errors found (the shaders are then not usable).
int ParseNSF(const char* path, NSFParsedShaderList& shaders);
