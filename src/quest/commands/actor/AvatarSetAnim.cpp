#include "quest/commands/actor/AvatarSetAnim.h"

#include "actors/TargetHelpers.h"
#include "ai/codes/AnimCodes.h"
#include "core/ErrorImpl.h"
#include "core/XMLDocument.h"
#include "quest/QuestCodes.h"
#include "quest/WideTag.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/commands/QuestCommandSources.h"
#include "quest/objects/ObjectSelection.h"

AvatarSetAnim::AvatarSetAnim() : AppObjectCommand(COMMAND_SETANIMATIONAVATAR) {}

bool AvatarSetAnim::LoadParameters(XMLDocument* xml)
{
    if (!xml)
    {
        return false;
    }
    if (!xml->GetParameter(false, "name", m_sAnim))
    {
        ERRORLOG().At(kActorCommandsSource, __LINE__).Console("Could not load c_sAnim parameter");
        return false;
    }
    xml->GetParameter(true, "blend", m_bBlend);
    WideTag::Read(*xml, true, "interactormarker", m_sInteractorMarker);
    WideTag::Read(*xml, true, "interactorname", m_sInteractorName);
    WideTag::Read(*xml, true, "interactorfolder", m_sInteractorFolder);
    xml->GetParameter(true, "interactornodename", m_sInteractorNodeName);
    return true;
}

bool AvatarSetAnim::Execute()
{
    GameObjectPtr avatar = ActiveAvatar();
    if (!avatar)
    {
        return false;
    }
    const AnimCode code = AnimCodes::FindCode(m_sAnim);
    GameObjectPtr interactor = ObjectSelection::FindInteractor(
        m_sInteractorFolder, m_sInteractorMarker, m_sInteractorName);
    if (m_bBlend)
    {
        SetActorInteractorTarget(std::move(avatar), code, std::move(interactor), -1,
                                 m_sInteractorNodeName);
    }
    else
    {
        SetActorTarget(std::move(avatar), std::move(interactor), code, m_sInteractorNodeName, -1);
    }
    return true;
}
