#pragma once
// The base of the commands about game objects that a quest file names by a
// marker, or by a record name within a data folder, and a count: loads and
// saves those tags around the class's own parameters and selects the objects.

#include "core/Strings.h"
#include "objects/variables/VariableTypes.h"
#include "quest/Command.h"
#include "quest/commands/ObjectTargetTags.h"

#include <cstdint>

class AppObjectCommand : public Command
{
public:
    // The class's parameters are read before and again after the object tags.
    bool Load(XMLDocument* xml) override;
    bool Save(XMLDocument* xml) override;

protected:
    explicit AppObjectCommand(int32_t code) : Command(code) {}

    // The ids the marker (within the folder, or among all objects for an
    // empty folder) or else the name (within the folder) selects.
    STDvector<uint32_t> SelectObjectIds() const;
    // The first "objectnumber" ids (all of them for 0).
    STDvector<uint32_t> LimitToNumber(STDvector<uint32_t> ids) const;
    ObjectTargetTags Targets()
    {
        return {m_sObjectMarker, m_sObjectName, m_sObjectFolder, m_ulObjectNumber};
    }

    WString m_sObjectMarker;
    WString m_sObjectName;
    WString m_sObjectFolder;
    uint32_t m_ulObjectNumber = 0;
};
