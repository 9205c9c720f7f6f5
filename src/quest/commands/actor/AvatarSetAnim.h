#pragma once
// The quest command "setanimationavatar": gives the avatar an animation,
// optionally at an interactor object found by marker or name in its folder.

#include "quest/commands/AppObjectCommand.h"

class AvatarSetAnim : public AppObjectCommand
{
public:
    AvatarSetAnim();

    // False without an avatar. With "blend" the avatar only turns to the
    // interactor's spot; otherwise its target is reset and it starts to move.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sAnim = "none";
    bool m_bBlend = false;
    WString m_sInteractorName;
    WString m_sInteractorFolder;
    WString m_sInteractorMarker;
    String m_sInteractorNodeName;
};
