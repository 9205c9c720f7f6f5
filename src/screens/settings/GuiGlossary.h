#pragma once
// The park's encyclopedia panel: for one animal or plant the localized name, a
// scrolling description and a turnable, zoomable 3D preview of the model. Other
// screens choose what it shows, a data record (ShowEntry) or a live object
// (ShowObject); the panel renders the preview every frame while it is shown.
// Every operation does nothing until the layer is loaded.

#include "app/events/ShownTimer.h"
#include "engine/main/math/NiColorA.h"
#include "engine/main/math/NiPoint3.h"
#include "gui/WidgetsFwd.h"
#include "objects/GameObjectPtr.h"
#include "screens/GuiAppContainer.h"
#include "screens/ScreenSingleton.h"

#include <memory>
#include <vector>

struct EventData;
class ObjectPreview;
class ObjectPreviewHost;

class GuiTexture;

class GuiGlossary final : public GuiAppContainer
{
public:
    static constexpr char16_t kLayer[] = u"glossary";
    static constexpr char kUpdateName[] = "GuiGlossary::UpdateGlossary";

    GuiGlossary();
    ~GuiGlossary() override;

    bool Init() override;
    bool ReadOwnStyle(DataRef& record) override;
    void Show() override;
    void Hide() override;

    void ShowEntry(const WString& recordName, const WString& folder);
    void ShowObject(uint32_t objectId);
    bool UpdateGlossary(const EventData& event);

    void RotateLeft();
    void RotateRight();
    void ZoomIn();
    void ZoomOut();

    // The graphic system the previews draw with; the installed one when none is set.
    void SetPreviewHost(ObjectPreviewHost* host) { m_previewHost = host; }

    const WString& GetEntryName() const { return m_entryName; }
    const WString& GetDescription() const;
    const WString& GetItemName() const;
    ObjectPreview* GetPreview() const { return m_preview.get(); }
    const std::vector<GameObjectPtr>& GetPreviewObjects() const { return m_previewObjects; }
    bool IsCallbackRegistered() const { return m_update.IsRunning(); }
    // The picture that shows the preview's render target, over the preview field.
    gui::Picture* GetPreviewPicture() const { return m_previewPicture; }
    // A dirt texture in the object's fourth layer slot becomes invisible: the
    // glossary shows the animal or plant clean.
    static void HideDirtLayer(GameObject& object);
    // Binds the GUI texture to the preview's current render target.
    void RefreshPreviewTexture();

protected:
    void ChildRemoved(const gui::Component* child) override;

private:
    bool CreatePreviewObject(const WString& recordName, const WString& folder);
    void ClearPreview();
    void ResetView();
    void SetDescription(const WString& text);
    // The item name in the folder's text section, and the description of the
    // record's own entry, else that of its kind, else none.
    void ShowTexts(const WString& recordName, const WString& folder, const WString& kind);
    // A new preview, turned to the object direction, zoom at its default;
    // false, and none, while no graphic system runs.
    bool BuildPreview();
    // Aims the camera at three quarters of the object's height and draws once.
    void FramePreviewObject();
    void Zoom(float factor);
    // A new render texture and picture in place of the previous ones.
    void AttachPreviewPicture();
    void ReleasePreviewPicture();

    std::unique_ptr<ObjectPreview> m_preview;
    std::vector<GameObjectPtr> m_previewObjects;
    ObjectPreviewHost* m_previewHost = nullptr;
    ShownTimer m_update{kUpdateName};
    gui::Text* m_itemName = nullptr;
    gui::ScrollableContainer* m_descriptionBox = nullptr;
    gui::Text* m_description = nullptr;
    gui::Picture* m_previewField = nullptr;
    gui::Picture* m_previewPicture = nullptr;
    GuiTexture* m_renderTexture = nullptr;
    WString m_entryName;
    NiPoint3 m_objectOffset{0.0f, 0.0f, 0.0f};
    float m_objectDirection = 0.0f;
    NiColorA m_backgroundColor{0.0f, 0.0f, 0.0f, 0.0f};
};

inline GuiGlossary& GUIGLOSSARY()
{
    return ScreenSingleton<GuiGlossary>();
}
