/*
 * Owns linked programs in a map under binary string keys. Add reads the shader ids back out of the
 * key and stores them beside the program, which lets ForgetShader find entries by either id.
 * Pointers handed out stay valid until their entry is replaced or forgotten.
 */
#include "platform/d3d9/gl/shaders/GLProgramCache.h"

#include <cstring>

namespace {

struct GLShaderPairIds
{
    unsigned vertex;
    unsigned pixel;
};

GLShaderPairIds PairIdsOf(const std::string& key)
{
    GLShaderPairIds ids{0, 0};
    // Keys not marked 'S', or too short, yield ids of 0.
    if (key.size() >= 1 + sizeof(ids) && key[0] == 'S')
    {
        std::memcpy(&ids, key.data() + 1, sizeof(ids));
    }
    return ids;
}

} // namespace

GLProgram* GLProgramCache::Find(const std::string& key)
{
    const auto found = m_programs.find(key);
    if (found == m_programs.end())
    {
        ++m_uiMisses;
        return nullptr;
    }
    ++m_uiHits;
    return found->second.program.get();
}

GLProgram* GLProgramCache::Add(const std::string& key, std::unique_ptr<GLProgram> program)
{
    const GLShaderPairIds ids = PairIdsOf(key);
    Entry& entry = m_programs[key];
    // Adding under an existing key destroys the program held there.
    entry = {std::move(program), ids.vertex, ids.pixel};
    return entry.program.get();
}

void GLProgramCache::ForgetShader(unsigned shaderId)
{
    std::erase_if(m_programs, [shaderId](const auto& item) {
        return item.second.vertexId == shaderId || item.second.pixelId == shaderId;
    });
}

std::string GLProgramCache::ShaderPairKey(unsigned vertexId, unsigned pixelId,
                                          const std::string& fixedFunctionKey)
{
    const GLShaderPairIds ids{vertexId, pixelId};
    // One marker byte, then both ids as raw bytes.
    std::string key(1 + sizeof(ids), 'S');
    std::memcpy(key.data() + 1, &ids, sizeof(ids));
    return key + fixedFunctionKey;
}
