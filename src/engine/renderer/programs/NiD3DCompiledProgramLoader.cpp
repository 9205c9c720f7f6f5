#include "engine/renderer/programs/NiD3DCompiledProgramLoader.h"

#include "engine/main/render/NiShaderCreator.h"
#include "engine/system/NiBufferedFile.h"

namespace {
// Code blocks keep 4 zero bytes past the program, as a safety margin for
// readers that look one token ahead.
constexpr uint32_t kCompiledCodePadding = 4;

bool ReportOversizedProgram(const char* source, uint32_t length)
{
    NiShaderCreator::ReportError(1, 0, "Shader program %s too large (%u bytes)\n", source, length);
    return false;
}
} // namespace

bool NiD3DCompiledProgramLoader::LoadFile(const std::string& path, Code& code)
{
    std::unique_ptr<NiBufferedFile> file =
        NiBufferedFile::GetFile(path.c_str(), NiBufferedFile::READ_ONLY, 0);
    if (!file || !file->IsGood())
    {
        NiShaderCreator::ReportError(1, 0, "Invalid shader file %s\n", path.c_str());
        return false;
    }
    const uint32_t size = file->GetFileSize();
    if (size > MAX_PROGRAM_FILE_SIZE)
    {
        return ReportOversizedProgram(path.c_str(), size);
    }
    auto bytes = std::make_unique<uint8_t[]>(size + kCompiledCodePadding);
    if (file->Read(bytes.get(), size) != size)
    {
        NiShaderCreator::ReportError(1, 0, "Invalid shader file %s\n", path.c_str());
        return false;
    }
    code.m_pucBytes = std::move(bytes);
    code.m_uiSize = size;
    return true;
}

bool NiD3DCompiledProgramLoader::LoadBuffer(const void* buffer, uint32_t length, Code& code)
{
    if (length > MAX_PROGRAM_FILE_SIZE)
    {
        return ReportOversizedProgram("buffer", length);
    }
    code = CopyCode(buffer, length);
    return true;
}
