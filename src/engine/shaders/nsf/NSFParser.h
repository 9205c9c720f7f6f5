#pragma once
// The NSF compiler: parses the text of one NSF file into binary shaders, one
// per shader block. Each parse has a context of its own (the objects being
// filled, counters, the pending state); the first syntax error abandons the
// rest of the text, model problems are reported and parsing goes on.

#include "engine/shaders/nsb/NSBStateGroup.h"
#include "engine/shaders/nsf/NSFParsedShader.h"
#include "engine/shaders/nsf/NSFScanner.h"

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

class NSBAttributeTable;
class NSBConstantMap;
class NSBConstantMapEntry;
class NSBImplementation;
class NSBPackingDef;
class NSBPass;
class NSBRequirements;
class NSBTextureStage;
class NSBUserDefinedDataBlock;

class NSFParser
{
public:
    // Texture stages and samplers run from 0 to this - 1.
    static constexpr uint32_t MaxStages = 16;
    // Platform blocks in constant maps nest no deeper.
    static constexpr uint32_t MaxPlatformNesting = 8;

    NSFParser(std::string fileName, std::string text);

    // Parses everything; returns the number of counted errors.
    int Parse();
    int GetErrorCount() const { return m_iErrors; }
    NSFParsedShaderList& GetParsedShaders() { return m_kShaders; }

private:
    // Counted error with the current token and line.
    void ReportError(const char* message);
    // Model problem: reported, not counted.
    void ReportParseError(const char* format, ...) __attribute__((format(printf, 2, 3)));
    bool SyntaxError();
    void Advance();
    bool Accept(char punct);
    bool AcceptKeyword(const char* terminal);
    bool Expect(char punct);
    bool ExpectKeyword(const char* terminal);
    bool Expect(NSFToken::Kind kind, NSFToken& token);
    bool ExpectName(std::string& name);
    bool ExpectString(std::string& text);
    bool ExpectInt(uint32_t& value);
    bool ExpectFileName(std::string& file);
    bool ExpectAttributeReference();

    // A component of a block: the keyword that starts it and its parse.
    struct Component
    {
        const char* m_pcKeyword;
        std::function<bool()> m_kParse;
    };
    // Parses components while the token starts one of the block's; false
    // after a syntax error. Sets any when at least one component was parsed.
    bool ParseComponents(std::initializer_list<Component> components, bool& any);
    bool ParseShader();
    bool ParseDescription(std::string& description);
    bool ParseFloatList(std::vector<float>& values);
    bool ParseFloatRange(std::vector<float>& low, std::vector<float>& high);
    bool ParsePointRange(std::vector<float>& low, std::vector<float>& high);
    bool ParseAttributeTable(bool global);
    bool ParseAttribute(NSBAttributeTable* table, bool global);
    bool ParseUserData();
    bool ParseUserDataEntry(NSBUserDefinedDataBlock* block);
    bool ParseImplementation();
    bool ParsePackingDefReference();
    bool ParseClassName();
    bool ParseRequirements();
    bool ParsePlatformList(uint32_t& mask);
    bool ParsePass();
    bool ParseProgram(bool vertex);
    bool ParseRenderStates();
    bool ParseStage(bool sampler);
    // The state keyword of a stage or sampler entry and the '=' after it;
    // false after a syntax error.
    bool ExpectStateName(NSFToken& entry);
    bool ParseStageEntry(NSBTextureStage* stage);
    bool ParseSamplerEntry(NSBTextureStage* stage);
    bool ParseTextureSource(NSBTextureStage* stage);
    bool ParseTextureTransform(NSBTextureStage* stage);
    bool ParseConstantMap(bool pixel);
    bool ParseConstantMapEntries(NSBConstantMap* map, uint32_t depth);
    bool ParseConstantMapEntry(NSBConstantMap* map);
    bool ParseDefinedEntry(NSBConstantMap* map);
    bool ParseOperatorEntry(NSBConstantMap* map);
    bool ParsePackingDef();
    bool ParsePackingEntry(NSBPackingDef* definition);

    // Ends a state entry: the optional SAVE, then the pending state goes to
    // the group.
    void FinishState(NSBStateGroup* group, bool pending);
    bool AddMapEntry(NSBConstantMap* map, const std::string& key, uint32_t flags, uint32_t extra,
                     uint32_t shaderRegister, uint32_t count, const std::string& variable,
                     const std::vector<float>& data);
    bool AddGlobalAttributeToConstantMap(NSBConstantMap* map, const std::string& key,
                                         uint32_t shaderRegister, uint32_t count);
    uint32_t OperandType(const NSBConstantMapEntry& entry) const;
    bool IsComponentStart() const;

    std::string m_kFileName;
    NSFScanner m_kScanner;
    NSFToken m_kToken;
    int m_iErrors = 0;
    bool m_bAbandoned = false;
    NSFParsedShaderList m_kShaders;

    NSBShader* m_pkShader = nullptr;
    NSBImplementation* m_pkImplementation = nullptr;
    NSBPass* m_pkPass = nullptr;
    uint32_t m_uiImplementationCounter = 0;
    uint32_t m_uiPassCounter = 0;
    // The state entry being parsed, until FinishState adds it to its group.
    NSBStateGroupEntry m_kPending;
    bool m_bPixelMap = false;
    bool m_bPlatformBlock = false;
    uint32_t m_uiPlatformMask = 0;
    uint32_t m_uiStream = 0;
};
