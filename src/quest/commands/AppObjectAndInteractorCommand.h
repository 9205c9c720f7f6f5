#pragma once
// The base of the commands that act on game objects together with an
// interactor object: the target tags of `AppObjectCommand` (declared here
// again, as the quest file format has them), a KIND filter its classes fill,
// the interactor tags, and the two lookups that resolve them.

#include "core/Strings.h"
#include "objects/GameObjectPtr.h"
#include "objects/variables/VariableTypes.h"
#include "quest/Command.h"
#include "quest/commands/ObjectTargetTags.h"
#include "quest/objects/InteractorTags.h"

#include <cstdint>

class AppObjectAndInteractorCommand : public Command
{
public:
    bool Load(XMLDocument* xml) override;
    // Writes the target tags as `AppObjectCommand` does; the kind and the
    // interactor tags are not written.
    bool Save(XMLDocument* xml) override;

    // Fills the target ids, by KIND within the folder (true even when none
    // matches), by marker or by name within the folder (true when some
    // matched), or else with the first selected object (false without one).
    // Each call starts from an empty list.
    bool CollectTargets();
    // Finds the interactor in its folder by marker, else by name; false
    // (keeping what the handle held) without a folder or when none is found.
    bool ResolveInteractor();

protected:
    explicit AppObjectAndInteractorCommand(int32_t code) : Command(code) {}
    ObjectTargetTags Targets()
    {
        return {m_sObjectMarker, m_sObjectName, m_sObjectFolder, m_ulObjectNumber};
    }

    WString m_sObjectMarker;
    WString m_sObjectName;
    WString m_sObjectFolder;
    String m_sObjectKind;
    uint32_t m_ulObjectNumber = 0;
    STDvector<uint32_t> m_kTargetIds;
    InteractorTags m_interactor;
    String m_sInteractorNodeName;
    GameObjectPtr m_spInteractor;
};
