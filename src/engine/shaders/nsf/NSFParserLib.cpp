/*
 * Runs the NSF compiler over a whole folder through the loader, or over a single file. For a
 * single file, the text is read into memory in full and handed to a parser that lives for that one
 * call. The caller's list is emptied first and filled only after a parse without counted errors.
 */
#include "engine/shaders/nsf/NSFParserLib.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/shaders/nsf/NSFLoader.h"
#include "engine/shaders/nsf/NSFParser.h"
#include "engine/system/NiBufferedFile.h"

#include <cstdio>
#include <memory>
#include <string>

namespace {
// No shader description comes near this size; it also bounds the work of
// the model's name lookups, which are linear in their lists.
constexpr uint32_t kNSFMaxFileSize = 1u << 20;

bool ReadNSFFile(const char* path, std::string& text)
{
    std::unique_ptr<NiBufferedFile> file =
        NiBufferedFile::GetFile(path, NiBufferedFile::READ_ONLY, 32768);
    if (!file || !file->IsGood())
    {
        return false;
    }
    char chunk[4096];
    while (uint32_t read = file->Read(chunk, sizeof(chunk)))
    {
        // Checked before appending, so the text never grows past the limit; a file of exactly
        // 1048576 bytes still passes. A larger one ends up as -1 from ParseNSF, like an unreadable
        // file.
        if (text.size() + read > kNSFMaxFileSize)
        {
            NiShaderCreator::ReportError(1, 0,
                                         "* PARSE ERROR: %.512s\n"
                                         "    File is larger than %u bytes\n",
                                         path, kNSFMaxFileSize);
            return false;
        }
        text.append(chunk, read);
    }
    return true;
}
} // namespace

uint32_t RunParser(const char* directory, bool recurse)
{
    const uint32_t count = NSFLoader::GetInstance()->ParseAllNSFFiles(directory, recurse);
    NSFLoader::Destroy();
    return count;
}

int ParseNSF(const char* path, NSFParsedShaderList& shaders)
{
    shaders.clear();
    std::string text;
    if (!path || !ReadNSFFile(path, text))
    {
        return -1;
    }
    NSFParser parser(path, std::move(text));
    const int errors = parser.Parse();
    if (errors > 0)
    {
        std::printf("*FAILURE! %d errors found.\n", errors);
        NiShaderCreator::ReportError(1, 0, "* PARSE ERROR: %.512s\n    FAILED - %d errors found\n",
                                     path, errors);
        return errors;
    }
    // The list belongs to the local parser, so it is moved out before the parser goes away.
    shaders = std::move(parser.GetParsedShaders());
    return 0;
}
