#pragma once
// The quest command "cameralock": locks or frees the master camera's movement
// and zoom. Both are always written, so a command that names one lock frees
// the other.

#include "quest/Command.h"

class CameraLock : public Command
{
public:
    CameraLock();

    bool Execute() override;
    QuestParameters Parameters() override;

private:
    bool m_bLockMove = false;
    bool m_bLockZoom = false;
};
