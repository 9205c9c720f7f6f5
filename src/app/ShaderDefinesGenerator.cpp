/*
 * Gathers shader sources in one folder, writes a header of defines for the current settings and
 * compiles the effects when something differs from the last successful build. Generate drives this
 * in a fixed order: CopySources, HeaderText, BuildSignature and, if needed, CompileEffects. The
 * signature joins the text of the header, the version and the copied sources, and is compared with
 * the one kept in the cache folder. A new one is stored only once the whole build has succeeded.
 */
#include "app/ShaderDefinesGenerator.h"

#include "app/options/OptionTargets.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "platform/win32/Process.h"

#include <algorithm>
#include <fstream>
#include <sstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr fs::perms kOwnerFolder = fs::perms::owner_all;
constexpr fs::perms kOwnerFile = fs::perms::owner_read | fs::perms::owner_write;
// In lower case and with the dot, as HasExtension compares them. Their order is also the order of
// the signature, so changing it makes the next run rebuild.
constexpr const char* kSourceExtensions[] = {".h", ".hlsl", ".fx"};

ErrorImpl& ShaderDefinesLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\Application", line);
}

bool HasExtension(const fs::path& path, const char* extension)
{
    return ToLowerAscii(String(path.extension().string())) == extension;
}

// The files of one extension below a folder (subfolders too), sorted so that
// every run walks them in the same order.
std::vector<fs::path> FilesOfType(const fs::path& folder, const char* extension, bool recursive)
{
    std::vector<fs::path> files;
    std::error_code error;
    // A missing folder gives an empty list, not an error, so CopySources passes over source
    // folders that do not exist.
    if (!fs::is_directory(folder, error))
    {
        return files;
    }
    const auto add = [&](const fs::directory_entry& entry) {
        if (entry.is_regular_file(error) && HasExtension(entry.path(), extension))
        {
            files.push_back(entry.path());
        }
    };
    if (recursive)
    {
        for (const auto& entry : fs::recursive_directory_iterator(folder, error))
        {
            add(entry);
        }
    }
    else
    {
        for (const auto& entry : fs::directory_iterator(folder, error))
        {
            add(entry);
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

// Creates a missing folder private to the user; an existing one is made
// private too, so a folder left by an older run cannot stay open.
bool EnsurePrivateFolder(const fs::path& folder)
{
    std::error_code error;
    fs::create_directories(folder, error);
    // This test overwrites the error of the creation: what counts is that a folder is there in the
    // end.
    if (!fs::is_directory(folder, error))
    {
        return false;
    }
    fs::permissions(folder, kOwnerFolder, error);
    return !error;
}

bool ReadWholeFile(const fs::path& path, std::string& text)
{
    std::ifstream file(path, std::ios::binary);
    if (!file)
    {
        return false;
    }
    std::ostringstream content;
    // For an empty file this sets the fail bit of content, not of file, so the file reads as an
    // empty text and counts as a success.
    content << file.rdbuf();
    text = content.str();
    return !file.bad();
}

// Writes the file private to the user, whatever the process's file mask.
bool WritePrivateFile(const fs::path& path, std::string_view text)
{
    std::error_code error;
    // Removing the old file first makes the open create a new one instead of writing into a file
    // that keeps its old mode.
    fs::remove(path, error);
    std::ofstream file(path, std::ios::binary | std::ios::trunc);
    if (!file)
    {
        return false;
    }
    // The mode is narrowed while the file is still empty, so the text is not written under wider
    // rights. The call also replaces the error of the removal, which therefore does not count.
    fs::permissions(path, kOwnerFile, error);
    file.write(text.data(), static_cast<std::streamsize>(text.size()));
    // Closing flushes the buffer, so a full disk shows up in the fail() below; an earlier test
    // could miss it.
    file.close();
    return !file.fail() && !error;
}

// The header is a text file: CR LF on disk, LF once read back.
std::string WithCrLf(std::string_view text)
{
    std::string out;
    out.reserve(text.size() + text.size() / 16);
    for (const char c : text)
    {
        if (c == '\n')
        {
            out += '\r';
        }
        out += c;
    }
    return out;
}

void DropCr(std::string& text)
{
    std::erase(text, '\r');
}

// The version number of a shader model: 2.0 is 20, 1.4 is 14.
uint32_t ShaderNumber(float version)
{
    // The small addition lifts a product that lands just under a whole number: 13.99999 becomes 14
    // instead of 13. Zero, negative, huge and NaN versions fail the range test and give 0, which
    // keeps the cast in range.
    const float scaled = version * 10.0f;
    return scaled > 0.0f && scaled < 1.0e6f ? static_cast<uint32_t>(scaled + 1.0e-4f) : 0;
}
} // namespace

ShaderDefinesGenerator::ShaderDefinesGenerator(fs::path userFolder, std::string version,
                                               std::string compiler)
    : m_userFolder(std::move(userFolder)), m_version(std::move(version)),
      m_compiler(std::move(compiler))
{
}

// The same arguments give the same text; the signature depends on this to recognise unchanged
// settings.
std::string ShaderDefinesGenerator::HeaderText(float vertexShaderVersion, float pixelShaderVersion,
                                               uint32_t enabledFeatures, bool advancedShaders)
{
    const uint32_t vs = ShaderNumber(vertexShaderVersion);
    const uint32_t ps = ShaderNumber(pixelShaderVersion);
    const auto enabled = [enabledFeatures](uint32_t bit) { return (enabledFeatures & bit) != 0; };
    std::string text = "// ------------------------------------\n"
                       "// don't change anything - file is generated automatically\n"
                       "// ------------------------------------\n"
                       "\n"
                       "#ifndef GLOBALSHADERDEFINES_HEADER\n"
                       "#define GLOBALSHADERDEFINES_HEADER\n"
                       "\n";
    text += "#define VERTEXSHADER_VERSION " + std::to_string(vs) + "\n";
    text += "#define PIXELSHADER_VERSION  " + std::to_string(ps) + "\n\n";
    if (ps >= 30 && !advancedShaders)
    {
        text += "#define MIN_SHADER_VERSION\n\n";
    }
    // The model follows the weaker of the two shaders, while the profiles below each follow their
    // own: vertex 3.0 with pixel 2.0 gives SHADERMODEL2, vs_3_0 and ps_2_0.
    text += vs >= 30 && ps >= 30   ? "#define SHADERMODEL3\n"
            : vs >= 20 && ps >= 20 ? "#define SHADERMODEL2\n"
                                   : "#define SHADERMODEL1\n";
    text += vs >= 30   ? "#define SHAD_VS_VERSION vs_3_0\n"
            : vs >= 20 ? "#define SHAD_VS_VERSION vs_2_0\n"
                       : "#define SHAD_VS_VERSION vs_1_1\n";
    text += ps >= 30   ? "#define SHAD_PS_VERSION ps_3_0\n\n"
            : ps >= 20 ? "#define SHAD_PS_VERSION ps_2_0\n\n"
            : ps >= 14 ? "#define SHAD_PS_VERSION ps_1_4\n\n"
                       : "#define SHAD_PS_VERSION ps_1_1\n\n";
    // Dependent features are nested: parallax mapping without normal mapping, or with pixel
    // shaders below 2.0, defines nothing, and high quality shadows need the shadow bit.
    if (enabled(kFeatureNormalMapping) && ps >= 20)
    {
        text += "#define ENABLE_NORMALMAPPING\n";
        if (enabled(kFeatureParallaxMapping))
        {
            text += "#define ENABLE_PARALLAXMAPPING\n";
        }
    }
    if (enabled(kFeatureShadow))
    {
        text += "#define ENABLE_SHADOWMAPPING\n";
        if (enabled(kFeatureHighQualityShadow))
        {
            text += "#define VARIANCE_SHADOW_MAPPING\n";
        }
    }
    // Works the other way round: the define appears when the bit is missing.
    if (!enabled(kFeatureVolumeLight))
    {
        text += "#define DISABLE_VOLUMELIGHT\n";
    }
    text += "\n#endif // GLOBALSHADERDEFINES_HEADER\n";
    return text;
}

bool ShaderDefinesGenerator::CopySources(const std::vector<fs::path>& sourceFolders)
{
    const fs::path shaderFolder = ShaderFolder();
    for (const fs::path& folder : sourceFolders)
    {
        for (const char* extension : kSourceExtensions)
        {
            // Subfolders are searched, but the copies all land in one flat folder. The paths are
            // sorted, so of a/x.fx and b/x.fx the second one stays.
            for (const fs::path& source : FilesOfType(folder, extension, true))
            {
                // A file of a later folder replaces one of the same name.
                const fs::path target = shaderFolder / source.filename();
                std::error_code error;
                // copy_file refuses an existing target, so the old copy goes first; removing a
                // missing one is no error.
                fs::remove(target, error);
                if (error || !fs::copy_file(source, target, error) || error)
                {
                    ShaderDefinesLog(__LINE__).Debug("could not copy shader source #",
                                                     source.string());
                    return false;
                }
                fs::permissions(target, kOwnerFile, error);
            }
        }
    }
    return true;
}

// Built from contents, not from file times, so touching a source without changing it causes no
// rebuild.
bool ShaderDefinesGenerator::BuildSignature(std::string& signature) const
{
    const fs::path header = ShaderFolder() / "GlobalShaderDefines.h";
    if (!ReadWholeFile(header, signature))
    {
        ShaderDefinesLog(__LINE__).Debug("could access previous shader data");
        return false;
    }
    DropCr(signature);
    if (!m_version.empty())
    {
        signature += m_version + " ";
    }
    for (const char* extension : kSourceExtensions)
    {
        // Reads the copies, so CopySources has to run first. One level is enough, since the copies
        // lie flat; an empty file adds nothing.
        for (const fs::path& source : FilesOfType(ShaderFolder(), extension, false))
        {
            std::string content;
            if (!ReadWholeFile(source, content))
            {
                return false;
            }
            if (!content.empty())
            {
                signature += " " + content;
            }
        }
    }
    signature += " 03b " + m_version;
    return true;
}

// Starts the compilers for all effects before waiting for the first, so that they can run side by
// side. The result of the wait is not used: an effect counts as compiled when its output file
// exists.
bool ShaderDefinesGenerator::CompileEffects(const std::vector<fs::path>& effects)
{
    struct Compile
    {
        fs::path source;
        fs::path output;
        int process;
    };
    std::vector<Compile> compiles;
    bool succeeded = true;
    for (const fs::path& effect : effects)
    {
        const String base = ToLowerAscii(String(effect.stem().string()));
        const fs::path output = CacheFolder() / (std::string(base.c_str()) + ".fxo");
        const int process = platform::StartProcess(
            m_compiler, {"/Tfx_2_0", "/nologo", "/Gfp", "/Fo" + output.string(), effect.string()});
        ++m_compileCount;
        if (process < 0)
        {
            ShaderDefinesLog(__LINE__).Error("failed to create process 'fxc'");
            succeeded = false;
        }
        // A failed start is kept as well, so the second loop names it among the failures.
        compiles.push_back({effect, output, process});
    }
    std::string failures;
    for (const Compile& compile : compiles)
    {
        if (compile.process < 0)
        {
            ShaderDefinesLog(__LINE__).Debug("no process handle given");
        }
        else
        {
            platform::WaitForProcess(compile.process);
        }
        std::error_code error;
        if (compile.process >= 0 && fs::is_regular_file(compile.output, error))
        {
            fs::permissions(compile.output, kOwnerFile, error);
            continue;
        }
        succeeded = false;
        failures += (failures.empty() ? "" : ", ") + compile.source.stem().string();
    }
    if (!succeeded)
    {
        ShaderDefinesLog(__LINE__).Error(
            "not all shaders did finish compiling correct - please check back! First error @ '#'",
            failures);
    }
    return succeeded;
}

// False means that the shader folder, header or signature could not be prepared or an old output
// could not be removed; settings is then left as it was. A failed compile still gives true, but
// with compiledFolders empty.
bool ShaderDefinesGenerator::Generate(Settings& settings, bool binaryShaders, bool force)
{
    m_compileCount = 0;
    if (!EnsurePrivateFolder(ShaderFolder()) || !CopySources(settings.sourceFolders))
    {
        return false;
    }
    const fs::path header = ShaderFolder() / "GlobalShaderDefines.h";
    // Written after the copying, so a source of the same name cannot replace the generated header.
    if (!WritePrivateFile(
            header, WithCrLf(HeaderText(settings.vertexShaderVersion, settings.pixelShaderVersion,
                                        settings.enabledFeatures, settings.advancedShaders))))
    {
        return false;
    }
    std::string signature;
    if (!BuildSignature(signature))
    {
        return false;
    }
    const std::vector<fs::path> effects = FilesOfType(ShaderFolder(), ".fx", false);
    if (effects.empty())
    {
        ShaderDefinesLog(__LINE__).Debug("warning: no shader files found");
    }
    const fs::path signatureFile = CacheFolder() / "userconfig.dat";
    std::string stored;
    // A forced run does not read the stored signature; otherwise a missing file or any difference
    // asks for a rebuild.
    const bool rebuild = force || !ReadWholeFile(signatureFile, stored) || stored != signature;
    if (rebuild && binaryShaders)
    {
        if (!EnsurePrivateFolder(CacheFolder()))
        {
            return false;
        }
        for (const fs::path& effect : effects)
        {
            const String base = ToLowerAscii(String(effect.stem().string()));
            std::error_code error;
            // CompileEffects takes an existing output as proof of success, so an old one has to
            // go. On a first build there is nothing to remove, which is no error.
            fs::remove(CacheFolder() / (std::string(base.c_str()) + ".fxo"), error);
            if (error)
            {
                ShaderDefinesLog(__LINE__).Error(
                    "Could not delete old shader file. Build was canceled!");
                return false;
            }
        }
        // The old signature goes first, so an interrupted build is redone.
        std::error_code error;
        fs::remove(signatureFile, error);
        if (CompileEffects(effects))
        {
            // Written only when all the effects compiled: after one failure it is left out, and
            // the next run with binary shaders builds all of them again.
            WritePrivateFile(signatureFile, signature);
        }
        else
        {
            binaryShaders = false;
        }
    }
    settings.compiledFolders.clear();
    if (binaryShaders)
    {
        settings.compiledFolders.push_back(CacheFolder() / "");
    }
    return true;
}
