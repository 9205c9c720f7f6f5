#pragma once
// The quest command "camerachase": the master camera follows the first
// active object of the folder that carries the marker and, with "follow",
// keeps chasing it.

#include "quest/commands/AppObjectCommand.h"

class CameraChase : public AppObjectCommand
{
public:
    CameraChase();

    // False only without a marker or a folder; true also when no object is found.
    bool Execute() override;
    QuestParameters Parameters() override;

private:
    bool m_bFollow = false;
};
