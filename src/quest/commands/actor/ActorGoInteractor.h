#pragma once
// The quest command "actorgointeractor": sends the target actors to the
// interactor object to play an animation there, optionally only those whose
// bool variable of "hashkey" is true.

#include "objects/variables/HashKey.h"
#include "quest/commands/AppObjectAndInteractorCommand.h"

class ActorGoInteractor : public AppObjectAndInteractorCommand
{
public:
    ActorGoInteractor();

    // False without targets or interactor, and when a target no longer
    // exists (those after it are not sent).
    bool Execute() override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    String m_sAnim;
    bool m_bCheckHashKey = false;
    String m_sParameterHashKeyString;
    HashKey m_ulParameterHashKey = 0;
};
