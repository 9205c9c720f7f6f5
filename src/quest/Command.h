#pragma once
// The base of every command class: one action of a quest, run when the quest
// starts, when it is fulfilled or when it is aborted.

#include "quest/QuestParameter.h"

#include <cstdint>

class XMLDocument;
struct ObjectTargetTags;

class Command
{
public:
    virtual ~Command() = default;
    Command(const Command&) = delete;
    Command& operator=(const Command&) = delete;

    // Performs the action; true on success.
    virtual bool Execute() = 0;
    // Reads "onload" (optional), then the class's own tags.
    virtual bool Load(XMLDocument* xml);
    // Writes "onload", then the class's own tags; the quest writes "type".
    virtual bool Save(XMLDocument* xml);
    // Called once by the creator right after a successful Load.
    virtual void OnLoaded(XMLDocument* xml);
    // Read and write the class's parameter table; classes with more to do
    // override them around the table.
    virtual bool LoadParameters(XMLDocument* xml);
    virtual bool SaveParameters(XMLDocument* xml);

    int32_t GetTypeCode() const { return m_typeCode; }
    bool GetExecuteOnLoad() const { return m_bExecuteOnLoad; }

protected:
    // The class's parameters in the order a save writes them; none in the base.
    virtual QuestParameters Parameters() { return {}; }

    explicit Command(int32_t code) : m_typeCode(code) {}

    // The common data, then the object target tags, for the commands about
    // game objects; false (reported) when the common data fails. The class's
    // parameters follow the tags again.
    bool LoadWithTargets(XMLDocument* xml, const ObjectTargetTags& targets);
    bool SaveWithTargets(XMLDocument* xml, const ObjectTargetTags& targets);

    int32_t m_typeCode;
    // Also run when the pre-commands run in on-load-only mode.
    bool m_bExecuteOnLoad = false;
};
