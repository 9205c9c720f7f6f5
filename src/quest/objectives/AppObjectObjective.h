#pragma once
// The base of the objectives about game objects: selects them by marker, or
// by record name within a data folder, shows the object's picture as icon and
// loads and saves the selection tags around the class's own parameters.

#include "objects/variables/VariableTypes.h"
#include "quest/Objective.h"

#include <cstdint>

class AppObjectObjective : public Objective
{
public:
    // The first selected object's id; 0 when none.
    uint32_t GetObjectId() const override;
    bool GetIcon(WString& name, WString& folder) const override;
    // The class's parameters are read before and again after the object tags.
    bool Load(XMLDocument* xml) override;
    bool Save(XMLDocument* xml) override;

    // The ids the marker (within the folder, or among all objects for an
    // empty folder) or else the name (within the folder) selects.
    STDvector<uint32_t> SelectObjectIds() const;
    // With a kind, the objects of the folder whose KIND equals it; else as
    // `SelectObjectIds`.
    STDvector<uint32_t> SelectObjectIdsOfKind(const String& kind) const;

    // Events carry the object they are about in these fields.
    WString m_sObjectMarker;
    WString m_sObjectName;
    WString m_sObjectFolder;

protected:
    AppObjectObjective(int32_t typeCode, bool objectRequired)
        : Objective(typeCode), m_bObjectRequired(objectRequired)
    {
    }

    // The selected objects' name for a display text: the kind's text, else
    // the marked object's OBJECTNAME (its record's text for a plural), else
    // the record's text in the folder's section.
    WString SelectedObjectsName(const String& kind, bool plural) const;

    WString m_sValueText;
    bool m_bObjectRequired;
};
