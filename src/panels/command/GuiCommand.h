#pragma once
// The small panel of avatar orders (take, operate, talk). Once a second it
// finds its own object: the focused one, else the first object straight ahead
// of the avatar within the scan range. Its items slide in while they apply to
// that object and slide out otherwise.

#include "panels/command/GuiCommandPanel.h"
#include "screens/ScreenSingleton.h"

class DataRef;

class GuiCommand final : public GuiCommandPanel
{
public:
    static constexpr char16_t kLayer[] = u"command";
    static constexpr char kUpdateName[] = "GuiCommand::Update";
    static constexpr bool kAnimatedItems = true;

    GuiCommand();
    ~GuiCommand() override;

    bool ReadOwnStyle(DataRef& record) override;
    // Takes the scan range and width; false unless both were present.
    bool ReadSettings(DataRef& record);
    void OnShow() override;
    void OnHide() override;
    GameObjectPtr GetObject() override;

    void ResolveTarget() override;

    uint32_t GetTargetId() const { return m_targetId; }
    float GetScanRange() const { return m_scanRange; }
    float GetScanWidth() const { return m_scanWidth; }

private:
    void AddItems() override;
    void UpdateItems() override;
    // The first object ahead of the avatar's guide; 0 for none.
    uint32_t FindObjectAheadOfAvatar();

    float m_scanRange = 1000.0f;
    float m_scanWidth = 35.0f;
    uint16_t m_scanRays = 3;
    uint32_t m_targetId = 0;
};

inline GuiCommand& GUICOMMAND()
{
    return ScreenSingleton<GuiCommand>();
}
