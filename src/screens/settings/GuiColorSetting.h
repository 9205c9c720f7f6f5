#pragma once
// The colour panel: three bars, red, green and blue, that tint an object's
// fur or its first texture set. A limb or texture layer colours its owner.
// For fences "applyall" carries the colour along the whole fence and rebuilds
// its jambs and panels to match.

#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

#include "objects/GameObjectPtr.h"
#include "objects/variables/HashKey.h"

#include <array>

class GuiColorSetting : public GuiAppContainer
{
public:
    GuiColorSetting();

    bool Init() override;
    bool ReadOwnStyle(DataRef& record) override;
    void OnShow() override;
    void OnHide() override;

    void SetObjectId(uint32_t id) { m_objectId = id; }
    uint32_t GetObjectId() const { return m_objectId; }
    // Reads the object's colour into the bars and enables what may be edited.
    void LoadFromObject();
    // The selection was cleared: bars to 1.0, controls disabled.
    void ResetControls();
    void OnApplyAll();

    // COLORFUR for an animal, COLORFORTEXSET0 for everything else.
    static HashKey GetColorKey(const GameObject& object);
    // The object exists and carries the colour variable of its key.
    static bool HasColorVariable(uint32_t id);
    // The topmost owner of a limb or texture layer; the object itself otherwise.
    GameObjectPtr ResolveTarget() const;

    gui::ScrollBar* GetBar(int component) const { return m_bars[component]; }
    gui::Button* GetApplyAll() const { return m_applyAll; }
    float GetMinimum() const { return m_minColor; }
    float GetMaximum() const { return m_maxColor; }

private:
    void OnBarChanged(int component);
    void EnableControls(bool enabled);
    void MoveBars(const std::array<float, 3>& values);

    uint32_t m_objectId = 0;
    bool m_updating = false;
    gui::Text* m_caption = nullptr;
    std::array<gui::Text*, 3> m_sliderTexts{};
    gui::Button* m_applyAll = nullptr;
    // Red, green and blue, as the colour's components.
    std::array<gui::ScrollBar*, 3> m_bars{};
    float m_maxColor = 1.0f;
    float m_minColor = 0.0f;
};

GuiColorSetting& GUICOLORSETTING();
