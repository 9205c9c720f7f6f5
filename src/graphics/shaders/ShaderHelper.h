#pragma once
// Connects the renderer's shader factory with the shader libraries built into
// the program: the factory asks for parsers and libraries by module name, and
// the two callbacks installed here map those names to the creation entries of
// the text shader parser, the binary shader library and the effect library.

#include <string>
#include <vector>

class ShaderHelper
{
public:
    // The text shaders of the folders are compiled into binary shader files,
    // then both libraries are registered over the same folders. False (with a
    // message through NiShowMessage when one is installed) when a step fails.
    static bool SetupShaderSystem(const std::vector<std::string>& folders);

    // Runs every parser over every non-empty folder, recursing into subfolders.
    static bool RunShaderParsers(const std::vector<std::string>& folders);
    // Registers the binary shader library, then the effect library; a library
    // that cannot be created is not registered.
    static bool RegisterShaderLibraries(const std::vector<std::string>& folders);
};
