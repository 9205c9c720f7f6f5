#pragma once
// The head-up panel of the need being served: while the avatar feeds or
// praises an animal, or a shaman heals a patient outdoors, it shows the
// need's icon, its name and a bar with the served object's value of it. Ten
// times a second, from the entry into a location state to its exit, it
// decides again what to show; it hides itself when nothing applies outside
// the rooms and shows itself again when a rule applies.

#include "app/events/ShownTimer.h"
#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "objects/GameObjectPtr.h"
#include "screens/GuiAppContainer.h"

#include <cstdint>
#include <set>
#include <unordered_map>

class GuiTexture;
struct EventData;

class GuiNeedStatus : public GuiAppContainer
{
public:
    static constexpr char kUpdateName[] = "GuiNeedStatus::UpdateValueTimed";

    GuiNeedStatus();

    bool Init() override;
    // Hides the window and lets go of the object shown.
    void OnHide() override;

    // Loads the window and starts or stops the decision every 0.1 s.
    void StartWatching();
    void StopWatching();
    bool IsWatching() const { return m_update.IsRunning(); }

    // The timed callback: decides what to show and refreshes the bar; always false.
    bool UpdateValueTimed(const EventData& event);
    void UpdateTarget();
    void SetNeed(int32_t needCode, GameObjectPtr object);
    void UpdateBar();

    int32_t GetNeedCode() const { return m_needCode; }
    const GameObjectPtr& GetObject() const { return m_object; }
    gui::LifeBar* GetBar() const { return m_bar; }

    // The need an animation code serves; none for a code outside the table.
    static int32_t NeedOfAnimation(int32_t animCode);

private:
    struct Icon
    {
        GuiTexture* texture = nullptr;
        float sizeX = 1.0f;
        float sizeY = 1.0f;
    };
    // Where an icon file lies below the icon folder.
    struct IconPath
    {
        WString folder;
        WString name;
    };
    // The need's own icon, else the icon of the first offering item of its kind.
    bool FindNeedIcon(int32_t needCode, IconPath& icon) const;
    void ShowUnlessShown();
    // The served object of the avatar's rule; true when the window was set.
    bool ShowAvatarTarget();
    bool ShowShamanPatient();

    GameObjectPtr m_object;
    int32_t m_needCode = 0;
    std::unordered_map<int32_t, IconPath> m_icons;
    Icon m_layoutIcon;
    gui::Text* m_needName = nullptr;
    gui::LifeBar* m_bar = nullptr;
    gui::Picture* m_item = nullptr;
    // The codes whose missing icon was reported since the window was last shown.
    std::set<int32_t> m_reportedMissing;
    ShownTimer m_update{kUpdateName};
};

GuiNeedStatus& GUINEEDSTATUS();
