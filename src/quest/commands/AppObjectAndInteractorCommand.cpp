#include "quest/commands/AppObjectAndInteractorCommand.h"

#include "ai/services/FocusSystem.h"
#include "ai/services/ParkServices.h"
#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/XMLDocument.h"
#include "objects/GameObjectManager.h"
#include "quest/objects/ObjectSelection.h"

namespace {
ErrorImpl& InteractorCommandLog(uint32_t line)
{
    return ERRORLOG().At(u"Source\\AppBasicCommands", line);
}

void ReadWide(XMLDocument& xml, std::string_view tag, WString& value)
{
    String text;
    if (xml.GetParameter(true, tag, text))
    {
        value = NarrowToWide(text);
    }
}
} // namespace

bool AppObjectAndInteractorCommand::Load(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!Command::Load(xml))
    {
        InteractorCommandLog(__LINE__).Console("Could not load basic Command data");
        return false;
    }
    Targets().Read(*xml);
    ReadWide(*xml, "interactormarker", m_sInteractorMarker);
    ReadWide(*xml, "interactorname", m_sInteractorName);
    ReadWide(*xml, "interactorfolder", m_sInteractorFolder);
    xml->GetParameter(true, "interactornodename", m_sInteractorNodeName);
    return LoadParameters(xml);
}

bool AppObjectAndInteractorCommand::Save(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!Command::Save(xml))
    {
        InteractorCommandLog(__LINE__).Console("Could not Save basic Command data");
        return false;
    }
    return Targets().Write(*xml) && SaveParameters(xml);
}

bool AppObjectAndInteractorCommand::CollectTargets()
{
    // Every execution selects afresh; ids of an earlier one would act twice.
    m_kTargetIds.clear();
    GameObjectManager& manager = GAMEOBJECTMANAGER();
    if (!m_sObjectFolder.empty() && !m_sObjectKind.empty())
    {
        m_kTargetIds = ObjectSelection::SelectIdsOfKind(m_sObjectFolder, m_sObjectKind);
        return true;
    }
    if (!m_sObjectFolder.empty() && !m_sObjectMarker.empty())
    {
        manager.CollectObjectIdsByMarker(m_kTargetIds, m_sObjectFolder, m_sObjectMarker);
        return !m_kTargetIds.empty();
    }
    if (!m_sObjectFolder.empty() && !m_sObjectName.empty())
    {
        manager.CollectObjectIdsByName(m_kTargetIds, m_sObjectFolder, m_sObjectName);
        return !m_kTargetIds.empty();
    }
    const FocusSystem* focus = PARKSERVICES().focus;
    const std::vector<uint32_t> selected = focus ? focus->GetFocusedIds() : std::vector<uint32_t>();
    if (selected.empty() || !manager.FindObject(selected.front()))
    {
        return false;
    }
    m_kTargetIds.push_back(selected.front());
    return true;
}

bool AppObjectAndInteractorCommand::ResolveInteractor()
{
    GameObjectPtr found = ObjectSelection::FindInteractor(m_sInteractorFolder, m_sInteractorMarker,
                                                          m_sInteractorName);
    if (!found)
    {
        return false;
    }
    m_spInteractor = std::move(found);
    return true;
}
