#pragma once
// The base of every game screen: a container that owns one named layout
// layer and a style read from the data folder "menucontrollers", moves in and
// lights up when shown, moves out and dims when hidden, and loads its layer
// either at once or at its first showing. Screens override Init to build
// their widgets once the layer is loaded.

#include "gui/Container.h"
#include "gui/style/ScreenLook.h"

#include <unordered_map>

class DataRef;

class GuiAppContainer : public gui::Container
{
public:
    explicit GuiAppContainer(std::u16string_view layerName);
    // With the place the screen moves in from, in screen sizes from the top
    // left (-0.5 from the left, 1.5 from the right, 0 and 0 where it stands).
    GuiAppContainer(std::u16string_view layerName, float startX, float startY);
    ~GuiAppContainer() override;

    bool Reload() override;
    void Show() override;
    void Hide() override;
    virtual bool Init() { return true; }
    virtual bool ReadStyle();
    virtual bool ReadOwnStyle(DataRef& /*record*/) { return true; }
    virtual void OnShow();
    virtual void OnHide() { Container::Hide(); }
    virtual void SetMenuState(int32_t /*state*/) {}
    virtual void CreateShowControllers();

    // True when loaded, or at once for a deferred load (the layer then loads at the first Show).
    bool LoadLayer(bool deferred);
    bool EnsureLoaded();
    uint8_t GetTextAlignmentFlags() const;
    bool IsLoaded() const { return IsInitialised(); }
    bool IsDeferred() const { return m_deferred; }
    const WString& GetLayerName() const { return m_layerName; }

    // The screens by layer name, for the quest command that opens and closes them.
    static GuiAppContainer* FindScreen(std::u16string_view layerName);
    // The screen that every front-end screen brings to the front when it shows (the pie menu).
    static void SetFrontScreen(gui::Container* screen) { s_frontScreen = screen; }

    // The style defaults' look, changed by the screen's style record; the alignment mode starts
    // empty, so only the screen's own record sets it.
    gui::ScreenLook look;

private:
    // The record named like the layer: in the resolution's folder of "menucontrollers" first.
    bool FindStyleRecord(DataRef& record) const;
    void RegisterScreen();
    void FinishLoad();
    void ApplyCustomTexts();

    WString m_layerName;
    bool m_deferred = false;

    static std::unordered_map<std::u16string, GuiAppContainer*>& Registry();
    static inline gui::Container* s_frontScreen = nullptr;
};
