#pragma once
// Makes programs of compiled code (".vso", ".pso"): the file's or buffer's
// bytes unchanged. Files larger than any program are refused unread.

#include "engine/renderer/programs/NiD3DAsmProgramLoader.h"

class NiD3DCompiledProgramLoader : public NiD3DAsmProgramLoader
{
protected:
    bool LoadFile(const std::string& path, Code& code) override;
    bool LoadBuffer(const void* buffer, uint32_t length, Code& code) override;
};
