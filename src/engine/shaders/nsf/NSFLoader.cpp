/*
 * Turns text shader files into binary ones, through one shared loader whose path list is kept
 * between calls.
 */
#include "engine/shaders/nsf/NSFLoader.h"

#include "engine/shaders/FindShaderFiles.h"
#include "engine/shaders/nsf/NSFParserLib.h"

#include <memory>

namespace {
std::unique_ptr<NSFLoader> g_pkNSFLoader;
}

NSFLoader* NSFLoader::GetInstance()
{
    if (!g_pkNSFLoader)
    {
        g_pkNSFLoader = std::make_unique<NSFLoader>();
    }
    return g_pkNSFLoader.get();
}

void NSFLoader::Destroy()
{
    // Pointers from GetInstance become invalid here; the next GetInstance call makes a new loader
    // with an empty list.
    g_pkNSFLoader.reset();
}

uint32_t NSFLoader::ParseAllNSFFiles(const char* directory, bool recurse)
{
    FindShaderFiles(directory, ".NSF", recurse, m_kPaths);
    return ParseAllNSFFilesInList();
}

uint32_t NSFLoader::ParseAllNSFFilesInList()
{
    uint32_t count = 0;
    for (const std::string& path : m_kPaths)
    {
        NSFParsedShaderList shaders;
        // A nonzero result drops the whole file, so none of its shaders is written, not even
        // complete ones.
        if (ParseNSF(path.c_str(), shaders) != 0)
        {
            continue;
        }
        // The binary files go beside the text file, named after each shader.
        const size_t separator = path.find_last_of("\\/");
        const std::string directory =
            separator == std::string::npos ? std::string() : path.substr(0, separator + 1);
        for (const auto& parsed : shaders)
        {
            NSBShader* shader = parsed->GetShader();
            // Shader Glow from fx/a.NSF goes to fx/Glow.NSB; without a separator in the path the
            // directory part is empty.
            const std::string file =
                directory + (shader->GetName() ? shader->GetName() : "") + ".NSB";
            if (shader->Save(file.c_str()))
            {
                ++count;
            }
        }
    }
    return count;
}
