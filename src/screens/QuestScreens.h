#pragma once
// The front end as quest commands reach it: the instruction panel, screens
// opened and closed by their layer names, and the build menu's categories.

#include "quest/QuestScreensLink.h"

class QuestScreens : public QuestScreensLink
{
public:
    void ShowInstruction(const WString& textKey) override;
    void ShowInstructionPanel() override;
    void UpdatePanel() override;
    void SetInstructionPanelPos(float x, float y) override;
    bool OpenScreen(const WString& name, uint32_t state) override;
    bool CloseScreen(const WString& name) override;
    void RefreshBuildCategories() override;
};
