/*
 * Resolves the animation name and an optional interactor, then hands both to one of two target
 * functions, chosen by the blend flag. The inherited object target tags play no part in execution,
 * which acts on the avatar alone.
 */
#include "quest/commands/actor/AvatarSetAnim.h"

#include "actors/motion/TargetHelpers.h"
#include "ai/codes/AnimCodes.h"
#include "quest/QuestCodes.h"
#include "quest/commands/ActiveAvatar.h"
#include "quest/objects/ObjectSelection.h"

AvatarSetAnim::AvatarSetAnim() : AppObjectCommand(COMMAND_SETANIMATIONAVATAR) {}

QuestParameters AvatarSetAnim::Parameters()
{
    return {QuestParameter::Required("name", &m_sAnim, "Could not load c_sAnim parameter"),
            QuestParameter::Optional("blend", &m_bBlend),
            QuestParameter::Optional("interactormarker", &m_sInteractorMarker),
            QuestParameter::Optional("interactorname", &m_sInteractorName),
            QuestParameter::Optional("interactorfolder", &m_sInteractorFolder),
            QuestParameter::Optional("interactornodename", &m_sInteractorNodeName)};
}

bool AvatarSetAnim::Execute()
{
    GameObjectPtr avatar = ActiveAvatar();
    if (!avatar)
    {
        return false;
    }
    const AnimCode code = AnimCodes::FindCode(m_sAnim);
    // The result is not checked: without a matching interactor, a null handle is passed on and the
    // command still succeeds.
    GameObjectPtr interactor = ObjectSelection::FindInteractor(
        m_sInteractorFolder, m_sInteractorMarker, m_sInteractorName);
    if (m_bBlend)
    {
        // The two functions take the code and the interactor in opposite order. Each handle is
        // moved in one branch only.
        SetActorInteractorTarget(std::move(avatar), code, std::move(interactor), -1,
                                 m_sInteractorNodeName);
    }
    else
    {
        SetActorTarget(std::move(avatar), std::move(interactor), code, m_sInteractorNodeName, -1);
    }
    return true;
}
