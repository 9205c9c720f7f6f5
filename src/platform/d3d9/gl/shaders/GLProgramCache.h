#pragma once
// The linked programs of a device by key: the fixed-function state key, or
// the pair of shader objects. Counts hits and misses for the benchmarks.

#include "platform/d3d9/gl/shaders/GLProgram.h"

#include <unordered_map>

class GLProgramCache
{
public:
    // The cached program of the key, null when there is none yet (a miss).
    GLProgram* Find(const std::string& key);
    GLProgram* Add(const std::string& key, std::unique_ptr<GLProgram> program);
    // Drops the programs of a shader object being destroyed.
    void ForgetShader(unsigned shaderId);

    size_t GetHits() const { return m_uiHits; }
    size_t GetMisses() const { return m_uiMisses; }
    size_t GetSize() const { return m_programs.size(); }

    // The key of a program of shader objects; 0 stands for the fixed-function stage.
    static std::string ShaderPairKey(unsigned vertexId, unsigned pixelId,
                                     const std::string& fixedFunctionKey);

private:
    struct Entry
    {
        std::unique_ptr<GLProgram> program;
        unsigned vertexId = 0;
        unsigned pixelId = 0;
    };

    std::unordered_map<std::string, Entry> m_programs;
    size_t m_uiHits = 0;
    size_t m_uiMisses = 0;
};
