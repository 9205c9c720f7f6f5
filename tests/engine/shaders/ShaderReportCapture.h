#pragma once
// A shader creator that keeps every text reported through the creator's error
// report, installed for the life of the object.

#include "engine/main/render/NiShaderCreator.h"

#include <string>
#include <vector>

class ShaderReportCapture : public NiShaderCreator
{
public:
    ShaderReportCapture()
    {
        IncRefCount();
        SetInstance(this);
        SetMessageCallback(&Record);
        Reports().clear();
    }
    ~ShaderReportCapture() override { SetInstance(nullptr); }
    ShaderReportCapture(const ShaderReportCapture&) = delete;
    ShaderReportCapture& operator=(const ShaderReportCapture&) = delete;

    static std::vector<std::string>& Reports()
    {
        static std::vector<std::string> reports;
        return reports;
    }
    // The reports joined, for searching.
    static std::string All()
    {
        std::string all;
        for (const std::string& report : Reports())
        {
            all += report;
        }
        return all;
    }

private:
    static uint32_t Record(const char* text, uint32_t, uint32_t)
    {
        Reports().push_back(text);
        return 0;
    }
};
