#pragma once
// The generated shader-defines header and the compiled-effect cache. All
// shader sources of the data folders are gathered into one shader folder of
// the user, the header "GlobalShaderDefines.h" that tells the effects the
// machine's shader model and the switched-on features is written there, and
// with binary shaders every effect is compiled by the effect compiler into
// the cache, which is rebuilt only when the header, a source or the version
// changes. Everything it creates is private to the user (folders 0700,
// files 0600); the compiler is started by its absolute path, never through a
// shell or the search path.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

class ShaderDefinesGenerator
{
public:
    struct Settings
    {
        // Host paths of the shader source folders, in their order.
        std::vector<std::filesystem::path> sourceFolders;
        float vertexShaderVersion = 0.0f;
        float pixelShaderVersion = 0.0f;
        uint32_t enabledFeatures = 0;
        bool advancedShaders = false;
        // Output: the cache folder (with a trailing separator) when the
        // compiled effects are to be used, else empty.
        std::vector<std::filesystem::path> compiledFolders;
    };

    // userFolder is the application folder of the shader folders; compiler is
    // the absolute path of the effect compiler.
    ShaderDefinesGenerator(std::filesystem::path userFolder, std::string version,
                           std::string compiler);

    // False on a file failure; a failed compilation still returns true, with
    // the uncompiled sources to be used for this run.
    bool Generate(Settings& settings, bool binaryShaders, bool force);

    // How many compiler processes the last Generate started.
    int GetCompileCount() const { return m_compileCount; }

    std::filesystem::path ShaderFolder() const { return m_userFolder / "shader"; }
    std::filesystem::path CacheFolder() const { return m_userFolder / "shadercache"; }

    // The header's text for those versions and features, lines ending in "\n".
    static std::string HeaderText(float vertexShaderVersion, float pixelShaderVersion,
                                  uint32_t enabledFeatures, bool advancedShaders);

private:
    bool CopySources(const std::vector<std::filesystem::path>& sourceFolders);
    bool BuildSignature(std::string& signature) const;
    // Compiles every effect; false when any failed, with their names logged.
    bool CompileEffects(const std::vector<std::filesystem::path>& effects);

    std::filesystem::path m_userFolder;
    std::string m_version;
    std::string m_compiler;
    int m_compileCount = 0;
};

// The file name of the effect compiler, which lies beside the program.
constexpr char kEffectCompilerName[] = "fxc";
