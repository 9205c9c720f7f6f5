#pragma once
// One row of an object list: a layer of its own showing one park object's
// icon, name and the values its list adds. A press on the row selects it in
// its list, a double click hands it to the list.

#include "core/Strings.h"
#include "gui/WidgetsFwd.h"
#include "screens/GuiAppContainer.h"

class GameObjectPtr;
class GuiObjectList;
class GuiTexture;

class GuiObjectListEntry : public GuiAppContainer
{
public:
    GuiObjectListEntry(std::u16string_view layerName, GuiObjectList* list);

    bool Init() override;
    void CreateShowControllers() override {}

    // Writes the name and the row's own values of the object.
    void UpdateEntry();
    // The icon of the object: its own, its texture's, its record's or the layout's.
    void UpdateIcon();
    // The object's OBJECTNAME; empty when it has none or is gone.
    WString GetEntryName() const;
    GameObjectPtr GetObject() const;

    virtual void ShowSelected(bool withFocus);
    virtual void HideSelected();
    virtual void OnPressed();
    virtual void OnDoubleClicked();

    uint32_t objectId = 0;

    GuiObjectList* GetList() const { return m_list; }
    gui::Button* GetHitButton() const { return m_hitButton; }
    gui::Text* GetNameText() const { return m_name; }
    gui::Picture* GetIcon() const { return m_icon; }
    gui::Picture* GetSelectionMarker() const { return m_selectionMarker; }

protected:
    virtual bool BuildEntryWidgets() = 0;
    virtual void UpdateFromObject(const GameObjectPtr& object) = 0;
    // Rows with the shared selection marker set it here; it is hidden until the row is selected.
    void SetSelectionMarker(gui::Picture* marker);

private:
    GuiObjectList* m_list = nullptr;
    gui::Picture* m_infoBack = nullptr;
    gui::Button* m_hitButton = nullptr;
    gui::Text* m_name = nullptr;
    gui::Picture* m_icon = nullptr;
    gui::Picture* m_selectionMarker = nullptr;
    GuiTexture* m_templateIcon = nullptr;
    float m_templateQuadX = 1.0f;
    float m_templateQuadY = 1.0f;
};
