#pragma once
// The renderer module's shader factory and program factory for one test,
// with every text the factories report and every renderer diagnostic kept in
// order. Both factories are gone again when the test ends.

#include "engine/renderer/dx9/device/NiDX9DebugOutput.h"
#include "engine/renderer/programs/NiD3DShaderProgramFactory.h"
#include "engine/renderer/shaderdesc/NiD3DShaderFactory.h"

#include <string>
#include <vector>

class ShaderFactoryMessages
{
public:
    ShaderFactoryMessages()
    {
        Texts().clear();
        NiD3DShaderFactory::CreateFactory();
        NiD3DShaderProgramFactory::Create();
        NiShaderCreator::SetMessageCallback(&Record);
        NiDX9DebugOutput::SetHandler(&RecordDebug);
    }
    ~ShaderFactoryMessages()
    {
        NiDX9DebugOutput::SetHandler(nullptr);
        NiD3DShaderProgramFactory::Destroy();
        NiD3DShaderFactory::DestroyFactory();
    }
    ShaderFactoryMessages(const ShaderFactoryMessages&) = delete;
    ShaderFactoryMessages& operator=(const ShaderFactoryMessages&) = delete;

    // Error texts as "code value: text", diagnostics as "debug: text".
    static std::vector<std::string>& Texts()
    {
        static std::vector<std::string> texts;
        return texts;
    }
    static bool Contains(const std::string& text)
    {
        for (const std::string& kept : Texts())
        {
            if (kept.find(text) != std::string::npos)
            {
                return true;
            }
        }
        return false;
    }

private:
    static uint32_t Record(const char* text, uint32_t code, uint32_t value)
    {
        Texts().push_back(std::to_string(code) + " " + std::to_string(value) + ": " + text);
        return 0;
    }
    static void RecordDebug(const char* text) { Texts().push_back(std::string("debug: ") + text); }
};
