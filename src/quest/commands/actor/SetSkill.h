#pragma once
// The quest command "setskill": sets the state and progress of a named skill
// on the first object of the marker that has the skill.

#include "quest/commands/AppObjectCommand.h"

class SetSkill : public AppObjectCommand
{
public:
    SetSkill();

    // False when no object of the marker has the skill in all three of its
    // skill lists.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    String m_sName;
    bool m_bValue = false;
    float m_fProgress = 0.0f;
};
