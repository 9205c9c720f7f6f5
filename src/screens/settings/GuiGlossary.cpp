/*
 * Shows one animal or plant as texts and as a rendered model. ShowEntry creates a temporary object
 * from a record, while ShowObject points the preview at an object already in the world; both set
 * the texts, clear the old preview, build a new one, frame the object and attach a picture. The
 * model is drawn into the preview's render target, a GUI texture wraps that target, and the
 * picture displays the texture, so a new preview also needs a new wrap. A timer renders again
 * while the panel is shown, and Hide stops it before the preview is destroyed.
 */
#include "screens/settings/GuiGlossary.h"

#include "app/events/EventCallback.h"
#include "app/events/EventSystem.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/TextEntry.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "graphics/GraphicsServices.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/gui/GuiTexture.h"
#include "graphics/scene/ObjectPreview.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "graphics/textures/TextureManager.h"
#include "gui/CursorIds.h"
#include "gui/ForgetChild.h"
#include "gui/KeyCodes.h"
#include "gui/Manager.h"
#include "gui/style/RecordValues.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/ScrollableContainer.h"
#include "gui/widgets/Text.h"
#include "objects/AnimCode.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "parkdata/AppGameObject.h"
#include "screens/GuiGlobals.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>

using screens::BindButton;

namespace {

constexpr char16_t kKindSection[] = u"kind";
// The preview's render target is square.
constexpr uint32_t kPreviewSize = 1024;
// One rotation button turns the preview by this many degrees.
constexpr float kRotationStep = 5.0f;
// About 1 / 0.9, so a step in and a step out cancel: 1.0 becomes 1.1111 and then 1.0 again, apart
// from rounding.
constexpr float kZoomInFactor = 1.1111111f;
constexpr float kZoomOutFactor = 0.9f;
// Lower limit for Zoom. It also keeps the value away from zero, from which multiplying could not
// bring it back.
constexpr float kMinimumZoom = 0.1f;

// ShowEntry and ShowObject both hide the panel when an object fails this test.
bool IsGlossaryObject(const GameObject& object)
{
    return object.GetFlag(ANIMAL) || object.GetFlag(PLANT);
}

// Stops the object's animation at its start so the preview shows one pose.
void HoldAnimation(GameObject& object)
{
    if (object.HasVariable<bool>(PLAY))
    {
        object.GetVariable<bool>(PLAY) = false;
    }
    if (object.HasVariable<float>(TIME))
    {
        object.GetVariable<float>(TIME) = 0.0f;
    }
}

// Variables are written only where the object already has them. The morph state is applied last,
// once the animation code and the time are in place.
void SetPreviewAnimation(GameObject& object, AnimCode code)
{
    if (object.HasVariable<AnimCode>(ANIMATION))
    {
        object.GetVariable<AnimCode>(ANIMATION) = code;
    }
    if (object.HasVariable<bool>(PLAY) || object.GetFlag(ACTOR))
    {
        HoldAnimation(object);
    }
    object.ApplyMorphState();
}

} // namespace

GuiGlossary::GuiGlossary() : GuiAppContainer(kLayer) {}

GuiGlossary::~GuiGlossary()
{
    // Takes the temporary objects out of the world. The picture and its GUI texture are raw
    // pointers and need the separate release that follows.
    ClearPreview();
    ReleasePreviewPicture();
}

bool GuiGlossary::Init()
{
    gui::Button* exit = BindButton(*this, u"exit", [this] { Hide(); });
    exit->AddReturnKey();
    exit->AddAcceptedKey(gui::kKeyEscape);
    exit->SetBringToFront(true);
    // A widget the layer lacks is reported and made blank, so the panel still works.
    m_previewField =
        FindWidget<gui::Picture>(this, u"render2texturefield", gui::WidgetKind::Picture);
    // The field itself stays hidden; AttachPreviewPicture copies its rectangle for each new
    // picture.
    m_previewField->SetVisible(false);
    m_itemName = FindWidget<gui::Text>(this, u"itemname", gui::WidgetKind::Text);
    m_itemName->SetBringToFront(true);
    m_itemName->SetText(u"", true);
    m_descriptionBox = FindWidget<gui::ScrollableContainer>(this, u"description",
                                                            gui::WidgetKind::ScrollableContainer);
    m_description = new gui::Text();
    m_description->SetParent(m_descriptionBox, true, true, false, true);
    AddScrollBarToContainer(u"scrolldescription_top", u"scrolldescription_bottom",
                            u"scrolldescription_back", u"scrolldescription_thumb", m_descriptionBox,
                            this);
    BindButton(*this, u"left", [this] { RotateLeft(); });
    BindButton(*this, u"right", [this] { RotateRight(); });
    BindButton(*this, u"zoomin", [this] { ZoomIn(); });
    BindButton(*this, u"zoomout", [this] { ZoomOut(); });
    return true;
}

bool GuiGlossary::ReadOwnStyle(DataRef& record)
{
    // BuildPreview hands these values to a new preview, so a change shows with the next entry, not
    // with the model on display.
    gui::ReadRecordValue(record, "objectoffset", m_objectOffset);
    gui::ReadRecordValue(record, "objectbackgroundcolor", m_backgroundColor);
    gui::ReadRecordValue(record, "objectdirection", m_objectDirection);
    return true;
}

void GuiGlossary::Show()
{
    if (!IsLoaded())
    {
        return;
    }
    // The callback draws only if a preview exists, so the timer may start before an entry has been
    // chosen.
    m_update.Start(
        std::make_unique<MethodEventCallback<GuiGlossary>>(this, &GuiGlossary::UpdateGlossary), 0,
        0);
    gui::Manager::SelectCursor(gui::kCursorLoading, false);
    Container::Show();
    gui::Manager::SelectCursor(gui::kCursorStandard, false);
}

void GuiGlossary::Hide()
{
    if (!IsLoaded())
    {
        return;
    }
    // The timer stops first, so that no update is asked for while the preview is taken apart.
    // ClearPreview then removes the temporary objects, and ResetView drops the picture and the
    // texts.
    m_update.Stop();
    ClearPreview();
    ResetView();
    Container::Hide();
}

bool GuiGlossary::UpdateGlossary(const EventData& /*event*/)
{
    if (m_preview)
    {
        m_preview->Render(true);
    }
    return false;
}

void GuiGlossary::ShowEntry(const WString& recordName, const WString& folder)
{
    if (!IsLoaded())
    {
        return;
    }
    // A record missing from its folder still shows its texts and an empty preview.
    WString kind = recordName;
    DataRef record(recordName, folder);
    if (const GameObjectPtr& object = record.GetObject())
    {
        if (!IsGlossaryObject(*object))
        {
            Hide();
            return;
        }
        // Without this variable, kind keeps the record's own name, and ShowTexts looks that name
        // up in the kind section.
        if (record.HasVariable<String>("kind"))
        {
            bool found = false;
            kind = NarrowToWide(record.Get<String>("kind", found, String()));
        }
    }
    ShowTexts(recordName, folder, kind);
    ClearPreview();
    // The order matters: CreatePreviewObject hands its object to m_preview, which exists only
    // after BuildPreview has returned true. In the block, back() is the object just added.
    if (BuildPreview() && CreatePreviewObject(recordName, folder))
    {
        GameObject& object = *m_previewObjects.back();
        // An actor goes from the walk or swim pose given at creation to standing; other objects
        // keep the pose they have.
        if (object.GetFlag(ACTOR))
        {
            SetPreviewAnimation(object, ANIM_STAND);
        }
        FramePreviewObject();
    }
    AttachPreviewPicture();
}

void GuiGlossary::ShowObject(uint32_t objectId)
{
    if (!IsLoaded())
    {
        return;
    }
    const GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(objectId);
    if (!object)
    {
        return;
    }
    if (!IsGlossaryObject(*object))
    {
        Hide();
        return;
    }
    const String* kind = object->FindVariableQuiet<String>(KIND);
    // Without a KIND the text is empty and ShowTexts tries no fallback, whereas ShowEntry falls
    // back on the record name.
    ShowTexts(object->recordName, object->folderName, kind ? NarrowToWide(*kind) : WString());
    ClearPreview();
    // The live object is shown, never owned: ClearPreview leaves it in the world.
    if (BuildPreview() && m_preview->SetObject(objectId))
    {
        FramePreviewObject();
    }
    AttachPreviewPicture();
}

void GuiGlossary::ShowTexts(const WString& recordName, const WString& folder, const WString& kind)
{
    m_entryName = recordName;
    LanguageImpl& language = LANGUAGE();
    language.SelectFolder(folder);
    m_itemName->SetText(language.GetText(recordName.c_str()), true);
    WString description = language.GetTextEntry(recordName.c_str()).description;
    if (description.empty() && !kind.empty())
    {
        // SelectFolder changes where later lookups search, so the name and the record's own
        // description have to be read before this switch.
        language.SelectFolder(kKindSection);
        description = language.GetTextEntry(kind.c_str()).description;
    }
    SetDescription(description);
}

bool GuiGlossary::BuildPreview()
{
    // A host set through SetPreviewHost comes before the installed graphic system. With neither,
    // the callers still attach a picture, but its texture wraps nothing.
    ObjectPreviewHost* host = m_previewHost ? m_previewHost : GRAPHICSSERVICES().system;
    if (!host)
    {
        return false;
    }
    m_preview = std::make_unique<ObjectPreview>(*host);
    m_preview->Initialize(kPreviewSize, kPreviewSize);
    m_preview->SetRotate(false);
    m_preview->SetSecondFurPass(false);
    m_preview->SetAngle(m_objectDirection);
    m_preview->SetBackground(m_backgroundColor);
    m_preview->SetEyeOffset(m_objectOffset);
    return true;
}

void GuiGlossary::FramePreviewObject()
{
    if (const GameObjectPtr& object = m_preview->GetObject())
    {
        const NiPoint3* dimension = object->FindVariableQuiet<NiPoint3>(DIMENSION);
        // An object 2.0 high is aimed at 1.5 above its origin; without a DIMENSION the offset is
        // zero.
        m_preview->SetTargetOffset(NiPoint3(0.0f, 0.0f, dimension ? 0.75f * dimension->z : 0.0f));
    }
    m_preview->Render(false);
}

// Creates the record's object at the origin and passes its id to the preview. The entry in
// m_previewObjects is what lets ClearPreview remove it later. An empty name or a failed creation
// returns false and leaves that list unchanged.
bool GuiGlossary::CreatePreviewObject(const WString& recordName, const WString& folder)
{
    if (recordName.empty())
    {
        return false;
    }
    GameObjectPtr object = AppGameObject::CreateObject(
        recordName, folder, NiPoint3(0, 0, 0), AppGameObject::kDefaultRotation, false, 0, 0, 0);
    if (!object)
    {
        return false;
    }
    m_previewObjects.push_back(object);
    if (object->HasVariable<AnimCode>(ANIMATION))
    {
        // This is the starting pose, swimming for a water navigator and walking for the rest. An
        // object with PLAY is then held at time 0.
        object->GetVariable<AnimCode>(ANIMATION) =
            object->GetFlag(WATERNAVIGATOR) ? ANIM_SWIM : ANIM_WALK;
    }
    if (object->HasVariable<bool>(PLAY))
    {
        HoldAnimation(*object);
    }
    HideDirtLayer(*object);
    m_preview->SetObject(object->id);
    return true;
}

void GuiGlossary::HideDirtLayer(GameObject& object)
{
    if (!object.HasVariableKey(SLOTLIST))
    {
        return;
    }
    const uint32_t layerId = OBJECTSUBORDINATOR().FindSubordinateInSlot(object.id, "texturelayer3");
    const GameObjectPtr layer = layerId ? GAMEOBJECTMANAGER().FindObject(layerId) : nullptr;
    NiColorA* colour = object.FindVariableQuiet<NiColorA>(COLORFORTEXSET3);
    // Three things must hold: a layer in the slot, a colour for that texture set, and "dirt" in
    // the layer's record name. Only alpha goes to 0, so red, green and blue are kept, and a layer
    // of another name stays visible.
    if (layer && colour && layer->recordName.find(u"dirt") != WString::npos)
    {
        colour->a = 0.0f;
    }
}

// Has no effect when there is nothing to clear, so it can be called before the first entry and
// again after Hide.
void GuiGlossary::ClearPreview()
{
    for (const GameObjectPtr& object : m_previewObjects)
    {
        AppGameObject::RemoveObject(object->id, false, 0, false, false);
    }
    m_previewObjects.clear();
    m_preview.reset();
}

void GuiGlossary::AttachPreviewPicture()
{
    ReleasePreviewPicture();
    TextureManager* textures = GUIGRAPHICS().textures;
    m_renderTexture = textures ? textures->CreateTexture() : nullptr;
    // The texture gets its target before the picture takes it. The picture is created even when
    // there is no texture manager and m_renderTexture is null.
    RefreshPreviewTexture();
    m_previewPicture = new gui::Picture();
    m_previewPicture->CopyRect(m_previewField, true);
    m_previewPicture->SetTexture(m_renderTexture, 1.0f, 1.0f);
    m_previewPicture->SetVisible(true);
    AddComponent(m_previewPicture, true, false);
}

void GuiGlossary::RefreshPreviewTexture()
{
    // Goes from the preview to its render target, from there to the DirectX 9 data and to the
    // Direct3D texture. If a link is missing the GUI texture wraps null, so it does not keep
    // pointing at an earlier target.
    NiRenderedTexture* target = m_preview ? m_preview->GetTexture() : nullptr;
    const auto* data =
        target ? dynamic_cast<const NiDX9TextureData*>(target->GetRendererData()) : nullptr;
    if (m_renderTexture)
    {
        m_renderTexture->Wrap(data ? static_cast<IDirect3DTexture9*>(data->GetD3DTexture())
                                   : nullptr);
    }
}

// Lets go of m_previewPicture when the removed child is that picture; otherwise
// ReleasePreviewPicture could delete it a second time.
void GuiGlossary::ChildRemoved(const gui::Component* child)
{
    gui::ForgetChild(child, m_previewPicture);
}

void GuiGlossary::ReleasePreviewPicture()
{
    // The picture goes before the texture it displays. Deleting null does nothing and both
    // pointers end as null, so repeated calls do no harm.
    delete m_previewPicture;
    m_previewPicture = nullptr;
    TextureManager* textures = GUIGRAPHICS().textures;
    if (m_renderTexture && textures)
    {
        textures->ReleaseTexture(m_renderTexture);
    }
    m_renderTexture = nullptr;
}

void GuiGlossary::ResetView()
{
    ReleasePreviewPicture();
    m_preview.reset();
    m_entryName.clear();
    m_itemName->SetText(u"", true);
    SetDescription(WString());
}

void GuiGlossary::SetDescription(const WString& text)
{
    m_descriptionBox->ScrollToTop();
    m_description->SetRelativeRect(0.0f, 0.0f, 0.99f, 0.99f, false);
    m_description->SetText(text, true);
    // The box is told only after the text has changed. The last ScrollToTop makes a new
    // description start at its first line, wherever the previous one had been scrolled to.
    m_descriptionBox->ContentChanged();
    m_descriptionBox->ScrollToTop();
}

const WString& GuiGlossary::GetDescription() const
{
    // The function returns a reference, so it needs a string that outlives the call while Init has
    // not yet made the text.
    static const WString none;
    return m_description ? m_description->GetText() : none;
}

const WString& GuiGlossary::GetItemName() const
{
    static const WString none;
    return m_itemName ? m_itemName->GetText() : none;
}

void GuiGlossary::RotateLeft()
{
    if (m_preview)
    {
        // The angle is not wrapped here: from 358 degrees a step passes 363 to SetAngle. The turn
        // becomes visible with the next timer render.
        m_preview->SetAngle(m_preview->GetAngle() + kRotationStep);
    }
}

void GuiGlossary::RotateRight()
{
    if (m_preview)
    {
        m_preview->SetAngle(m_preview->GetAngle() - kRotationStep);
    }
}

void GuiGlossary::ZoomIn()
{
    Zoom(kZoomInFactor);
}

void GuiGlossary::ZoomOut()
{
    Zoom(kZoomOutFactor);
}

void GuiGlossary::Zoom(float factor)
{
    if (m_preview)
    {
        // At the limit a step out and a step in no longer cancel: 0.105 would become 0.0945, is
        // raised to 0.1, and the next step in gives about 0.111.
        m_preview->SetZoom(std::max(m_preview->GetZoom() * factor, kMinimumZoom));
    }
}
