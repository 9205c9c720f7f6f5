#pragma once
// The quest command "setanimationobject": gives the target objects an
// animation and points them at the interactor, either by blending towards it
// or by moving there. Without an interactor, a seated animation uses each
// object's own interactor.

#include "objects/variables/HashKey.h"
#include "quest/commands/AppObjectAndInteractorCommand.h"

class ObjectSetAnim : public AppObjectAndInteractorCommand
{
public:
    ObjectSetAnim();

    // False when no target is found or a target vanished on the way; the
    // objects before it keep their animation.
    bool Execute() override;
    bool LoadParameters(XMLDocument* xml) override;
    QuestParameters Parameters() override;

private:
    void SetAnimation(const GameObjectPtr& object) const;

    String m_sAnim;
    bool m_bBlend = false;
    bool m_bCheckHashKey = false;
    String m_sParameterHashKeyString;
    HashKey m_ulParameterHashKey = 0;
};
