/*
 * Edits the look of the object selected in the editor: its colours, textures, gloss, fur, morph
 * state, bone scales and attachments. A tracking timer polls the selection, and when it changes,
 * the lists and sliders are refilled from the object's variables. Most controls write straight
 * back into those variables, but the colour sliders are only sampled by the tracking timer and
 * written on its next tick. Handlers keep m_selectedId instead of a pointer and look the object up
 * at each use, while m_updating mutes slider notifications during a fill. A second timer renders
 * the object off screen, copies the image to system memory and paints it into a separate preview
 * window.
 */
#include "editor/objects/CCustomizerDialog.h"

#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "economy/items/Customization.h"
#include "editor/DialogFields.h"
#include "editor/DialogList.h"
#include "editor/EditorSelection.h"
#include "engine/animation/controllers/NiMultiTargetTransformController.h"
#include "engine/renderer/NiDX9Renderer.h"
#include "engine/renderer/dx9/textures/NiDX9TextureData.h"
#include "graphicobjects/GraphicObject.h"
#include "graphicobjects/GraphicObjectKFM.h"
#include "graphics/scene/ObjectPreview.h"
#include "graphics/system/ObjectPreviewHost.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectSubordinator.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/ui/GraphicSystem.h"
#include "platform/d3dx9/images/ArgbImage.h"
#include "platform/gdi/GdiBrush.h"
#include "platform/window/CommonDialogs.h"

#include <algorithm>
#include <set>

namespace {
using CustomizerIdList = STDvector<uint32_t>;
using CustomizerNames = STDvector<String>;

// The order matters: ColourButton() returns a position in kColourButtons and ApplyColour and
// ReadColour use it as an index here, so the button at position 2 edits COLORFORTEXSET2. Change
// both arrays together.
const std::array<HashKey, 5>& CustomizerColourKeys()
{
    static const std::array<HashKey, 5> keys = {COLORFORTEXSET0, COLORFORTEXSET1, COLORFORTEXSET2,
                                                COLORFORTEXSET3, COLORFUR};
    return keys;
}

// Gives an empty pointer for 0 (nothing selected) and for kNoPoll (no poll made yet) without
// asking the manager. Callers test the result on each use, because they hold only an id between
// events.
GameObjectPtr CustomizerObject(uint32_t id)
{
    return id == 0 || id == CCustomizerDialog::kNoPoll ? GameObjectPtr()
                                                       : GAMEOBJECTMANAGER().FindObject(id);
}

void SetSlider(HWND dialog, int id, int low, int high, int position)
{
    // The range has to come first, because a trackbar cuts the position to its current range: with
    // the default 0 to 100, a position of 255 would end at 100. MAKELPARAM packs both limits into
    // 16 bits each.
    SendDlgItemMessageW(dialog, id, TBM_SETRANGE, TRUE, MAKELPARAM(low, high));
    SendDlgItemMessageW(dialog, id, TBM_SETPOS, TRUE, position);
}

int SliderPosition(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageW(dialog, id, TBM_GETPOS, 0, 0));
}

void SetNumber(HWND dialog, int id, int64_t value)
{
    SetDlgItemTextW(dialog, id, ToWString(value).c_str());
}

// "<folder>\<record>", split at the last backslash; false without one.
bool SplitCandidate(const WString& entry, WString& folder, WString& record)
{
    // Folders may contain backslashes themselves, so only the last one counts: "a\b\c" gives
    // folder "a\b" and record "c". A trailing backslash gives an empty record and still returns
    // true.
    const size_t separator = entry.rfind(u'\\');
    if (separator == WString::npos)
    {
        return false;
    }
    folder = entry.substr(0, separator);
    record = entry.substr(separator + 1);
    return true;
}

// The preview window only hides when it is closed; the dialog destroys it.
LRESULT CustomizerPreviewProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    // Answering WM_CLOSE here keeps DefWindowProcW from destroying the window, so the preview
    // button can show the same window again. The remaining messages go to DefWindowProcW, which
    // bypasses the static control's own handling.
    if (message == WM_CLOSE || message == WM_DESTROY)
    {
        ShowWindow(window, SW_HIDE);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Releases a COM-style object on leaving the scope.
template <class T> struct CustomizerHeld
{
    // Meant for a local whose member is passed to a call that hands out a reference. The reference
    // is given back on each return path, and a member still null after a failed call is skipped.
    T* object = nullptr;
    ~CustomizerHeld()
    {
        if (object)
        {
            object->Release();
        }
    }
};
} // namespace

CCustomizerDialog::CCustomizerDialog() = default;

CCustomizerDialog::~CCustomizerDialog()
{
    // OnDestroy may have released everything already. ReleasePreview clears each member it frees,
    // so a second run does nothing.
    ReleasePreview();
}

int CCustomizerDialog::OnInitDialog(WPARAM, LPARAM)
{
    const HWND window = GetWindow();
    // The marker differs from 0, so the first tick of TrackSelection sees a change even when
    // nothing is selected and sets the caption and colour sliders.
    m_selectedId = kNoPoll;
    SetTimer(window, kTrackTimer, kTrackPeriod, nullptr);
    FillAttachmentCandidates();
    EnableWindow(GetDlgItem(window, kSelectAttachment), FALSE);
    SwitchColourButton(kBase);
    // Trackbars can notify the dialog while they are being set up. The flag makes OnNotify drop
    // those messages, so the defaults are not taken for edits.
    m_updating = true;
    for (const int slider : kColourSliders)
    {
        SetSlider(window, slider, 0, 255, 255);
    }
    // Bone scale, gloss, fur length and morph scale count in hundredths, so 100 stands for 1.0 and
    // the bone range reaches 4.0. The life slider counts in steps of 200, so its end at 15000
    // stands for 3000000.
    SetSlider(window, kBoneScale, 0, 400, 100);
    SetNumber(window, kBoneScaleText, 100);
    SetSlider(window, kLife, 0, 15000, 0);
    SetNumber(window, kLifeText, 0);
    SetSlider(window, kGloss, 0, 500, 0);
    SetNumber(window, kGlossText, 0);
    SetSlider(window, kFurLength, 0, 200, 0);
    SetNumber(window, kFurLengthText, 0);
    SetSlider(window, kMorphScale, 0, 200, 100);
    SetNumber(window, kMorphScaleText, 100);
    m_updating = false;
    SetTimer(window, kPreviewTimer, kPreviewPeriod, nullptr);
    m_boneFilter = false;
    CreatePreview();
    return 1;
}

void CCustomizerDialog::CreatePreview()
{
    // The outer size adds a frame on both sides and a caption to kPreviewSize, so that the client
    // area comes close to the size of the rendered image.
    const int frame = GetSystemMetrics(SM_CYDLGFRAME);
    const int width = static_cast<int>(kPreviewSize) + 2 * frame;
    const int height = width + GetSystemMetrics(SM_CYCAPTION);
    // The window is created hidden, without WS_VISIBLE. Its owner is the dialog's parent and not
    // the dialog, so it does not go away with the dialog and ReleasePreview has to destroy it.
    m_previewWindow = CreateWindowExW(0, u"static", u"Preview", WS_POPUPWINDOW | WS_CAPTION,
                                      (GetSystemMetrics(SM_CXSCREEN) - width) / 2,
                                      (GetSystemMetrics(SM_CYSCREEN) - height) / 2, width, height,
                                      GetParent(GetWindow()), nullptr, nullptr, nullptr);
    if (m_previewWindow)
    {
        m_previousProcedure = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrW(m_previewWindow, GWLP_WNDPROC,
                              reinterpret_cast<LONG_PTR>(&CustomizerPreviewProcedure)));
    }
    // Without a graphics host the window exists but there is no renderer behind it.
    // ShowPreviewObject and PaintPreview test m_preview and do nothing in that case.
    if (!s_graphicsHost)
    {
        return;
    }
    m_preview = std::make_unique<ObjectPreview>(*s_graphicsHost);
    // An empty preview is opaque grey.
    m_preview->SetBackground(NiColorA(0.2f, 0.2f, 0.2f, 1.0f));
    // A preview that fails to initialise is dropped at once, so a non-null m_preview means one
    // that can be rendered.
    if (!m_preview->Initialize(kPreviewSize, kPreviewSize))
    {
        m_preview.reset();
    }
}

void CCustomizerDialog::ReleasePreview()
{
    // The reference taken by CreateTexture in CopyPreviewTarget is given back here. The texture is
    // kept between ticks, so no other place frees it except a change of size or format.
    if (m_previewCopy)
    {
        m_previewCopy->Release();
        m_previewCopy = nullptr;
    }
    m_preview.reset();
    if (m_previewWindow)
    {
        DestroyWindow(m_previewWindow);
        m_previewWindow = nullptr;
    }
}

void CCustomizerDialog::ShowPreviewObject(uint32_t id)
{
    if (!m_preview)
    {
        return;
    }
    // A selection without a graphic shows the empty preview, not the last object.
    if (id == 0 || !m_preview->SetObject(id))
    {
        m_preview->Clear();
        m_preview->ClearTexture();
    }
}

void CCustomizerDialog::PaintPreview()
{
    // A hidden window costs no rendering. From here on a failed step ends the tick early, and the
    // window keeps what was last painted.
    if (!m_preview || !IsWindowVisible(m_previewWindow))
    {
        return;
    }
    m_preview->Render(true);
    // Holds a surface of m_previewCopy for this tick only; the texture itself stays alive for the
    // next one.
    CustomizerHeld<IDirect3DSurface9> copy;
    if (!CopyPreviewTarget(copy.object))
    {
        return;
    }
    // Read at the surface's pitch and converted from its format; a format
    // that cannot be read skips the tick.
    ArgbImage image;
    if (FAILED(image.Read(copy.object)))
    {
        return;
    }
    const HBITMAP bitmap =
        CreateBitmap(static_cast<int>(image.GetWidth()), static_cast<int>(image.GetHeight()), 1, 32,
                     image.GetPixels().data());
    // The image is painted as a pattern brush. It starts at the client area's top left corner and
    // repeats if the client area is larger than the image.
    const HBRUSH brush = bitmap ? CreatePatternBrush(bitmap) : nullptr;
    if (brush)
    {
        const HDC dc = GetDC(m_previewWindow);
        RECT client;
        GetClientRect(m_previewWindow, &client);
        FillRect(dc, &client, brush);
        ReleaseDC(m_previewWindow, dc);
        DeleteObject(brush);
    }
    // Deleting a pattern brush does not delete its bitmap, so the bitmap needs its own call, also
    // when no brush could be made from it.
    if (bitmap)
    {
        DeleteObject(bitmap);
    }
}

// Brings the rendered image from the graphics card into a surface the processor can read. The
// caller owns the reference left in copy and must release it even when false is returned, since
// the last step can fail after the surface was handed out.
bool CCustomizerDialog::CopyPreviewTarget(IDirect3DSurface9*& copy)
{
    // Each step passes a null on to the next, so the one test of target and device below covers a
    // missing texture, renderer data, host or renderer.
    NiRenderedTexture* texture = m_preview->GetTexture();
    auto* data = texture ? static_cast<NiDX9TextureData*>(texture->GetRendererData()) : nullptr;
    auto* target = data ? static_cast<IDirect3DTexture9*>(data->GetD3DTexture()) : nullptr;
    NiDX9Renderer* renderer = s_graphicsHost ? s_graphicsHost->GetRenderer() : nullptr;
    IDirect3DDevice9* device = renderer ? renderer->GetD3DDevice() : nullptr;
    CustomizerHeld<IDirect3DSurface9> level;
    D3DSURFACE_DESC desc;
    if (!target || !device || FAILED(target->GetSurfaceLevel(0, &level.object)) ||
        FAILED(level.object->GetDesc(&desc)))
    {
        return false;
    }
    // The copy follows the target: a target made anew at another size or format
    // (a device reset, a new preview) gets a new copy.
    D3DSURFACE_DESC copyDesc;
    if (m_previewCopy &&
        (FAILED(m_previewCopy->GetLevelDesc(0, &copyDesc)) || copyDesc.Width != desc.Width ||
         copyDesc.Height != desc.Height || copyDesc.Format != desc.Format))
    {
        m_previewCopy->Release();
        m_previewCopy = nullptr;
    }
    if (!m_previewCopy && FAILED(device->CreateTexture(desc.Width, desc.Height, 1, 0, desc.Format,
                                                       D3DPOOL_SYSTEMMEM, &m_previewCopy, nullptr)))
    {
        m_previewCopy = nullptr;
        return false;
    }
    if (FAILED(m_previewCopy->GetSurfaceLevel(0, &copy)))
    {
        copy = nullptr;
        return false;
    }
    // GetRenderTargetData needs a system memory surface with the same size and format as its
    // source, which is why the copy was compared with the target and remade above.
    return SUCCEEDED(device->GetRenderTargetData(level.object, copy));
}

int CCustomizerDialog::OnDestroy(WPARAM, LPARAM)
{
    // The timers stop before the preview and bone names go, so no later tick works on a
    // half-released dialog.
    for (const UINT_PTR timer : {kTrackTimer, kTextureTimer, kPreviewTimer})
    {
        KillTimer(GetWindow(), timer);
    }
    // Rows of the bone list carry pointers to these strings, so their data must not be read after
    // this point.
    m_boneNames.clear();
    ReleasePreview();
    return 0;
}

int CCustomizerDialog::OnTimer(WPARAM wParam, LPARAM)
{
    if (wParam == kTrackTimer)
    {
        TrackSelection();
        // Runs after TrackSelection, so the swatch already shows the sliders of a newly selected
        // object.
        PaintSwatch();
    }
    else if (wParam == kTextureTimer)
    {
        // Works as a one-shot timer: OnSlider starts it when the life value changes, and starting
        // it again restarts the wait. Dragging the life slider therefore refills the texture list
        // once, after the slider rests, and the timer is then killed.
        if (CustomizerObject(m_selectedId))
        {
            FillTextureList(kTextures, 0);
        }
        KillTimer(GetWindow(), kTextureTimer);
    }
    else if (wParam == kPreviewTimer)
    {
        PaintPreview();
    }
    return 1;
}

void CCustomizerDialog::TrackSelection()
{
    const uint32_t current = SelectedObjectId();
    if (current == m_selectedId)
    {
        // This is how the colour sliders reach the object. While the selection stays the same the
        // sliders are the master: a value written elsewhere to the red, green or blue of the
        // chosen colour is replaced on the next tick.
        ApplyColour();
        return;
    }
    const HWND window = GetWindow();
    for (const int list :
         {kBones, kModelAttachments, kAttachments, kTextures, kFurTextures, kMorphStates})
    {
        DialogList(window, list).Clear();
    }
    // These stay greyed out unless ShowObject finds the matching variable on the new object.
    for (const int slider : {kLife, kGloss, kFurLength, kMorphScale})
    {
        EnableWindow(GetDlgItem(window, slider), FALSE);
    }
    // The bone rows pointed at these strings, so the list had to be cleared first; the other order
    // would leave rows with dangling pointers.
    m_boneNames.clear();
    // Must be set before ShowObject, because ReadColour and FillTextureList look the object up
    // through m_selectedId and not through a parameter.
    m_selectedId = current;
    if (const GameObjectPtr object = CustomizerObject(current))
    {
        ShowObject(*object);
        return;
    }
    if (current == 0)
    {
        ShowPreviewObject(0);
        SetCaption(0);
        SetColourSliders(255, 255, 255);
        ApplyColour();
    }
}

void CCustomizerDialog::ShowObject(GameObject& object)
{
    const HWND window = GetWindow();
    // Stays set for the whole fill, so that moving a thumb to the stored value does not write a
    // rounded value back through OnSlider.
    m_updating = true;
    ReadColour();
    FillBoneList(object);
    FillTextureList(kTextures, 0);
    FillTextureList(kFurTextures, 1);
    SetCaption(object.id);
    ShowPreviewObject(object.id);
    FillModelAttachments(object);
    RefreshAttachmentList(object);
    EnableWindow(GetDlgItem(window, kSelectAttachment),
                 DialogList(window, kAttachments).Selection() >= 0);
    if (const int64_t* life = object.FindVariableQuiet<int64_t>(LIFECOUNT))
    {
        // Only the low 32 bits are shown, and the thumb moves in steps of 200. A life of 5100
        // shows as 5100 with the thumb at 25; moving it one step on writes 5200. Above 3000000 the
        // thumb rests at its right end.
        const uint32_t low = static_cast<uint32_t>(*life);
        SendDlgItemMessageW(window, kLife, TBM_SETPOS, TRUE, static_cast<LPARAM>(low / 200));
        SetNumber(window, kLifeText, low);
        EnableWindow(GetDlgItem(window, kLife), TRUE);
    }
    const std::array<std::pair<HashKey, int>, 3> scalars = {
        {{GLOSSINESS, kGloss}, {FURLENGTH, kFurLength}, {MORPHSCALE, kMorphScale}}};
    for (const auto& [key, slider] : scalars)
    {
        // An object without the variable keeps the slider disabled. A value of 1.5 puts the thumb
        // at 150.
        if (const float* value = object.FindVariableQuiet<float>(key))
        {
            const auto position = static_cast<LPARAM>(*value * 100.0f);
            SendDlgItemMessageW(window, slider, TBM_SETPOS, TRUE, position);
            if (slider == kGloss)
            {
                SetNumber(window, kGlossText, position);
            }
            EnableWindow(GetDlgItem(window, slider), TRUE);
        }
    }
    const auto* states = object.FindVariableQuiet<CustomizerNames>(GRAPHICARRAY);
    const String* state = object.FindVariableQuiet<String>(MORPHSTATE);
    // Both variables are needed: the array supplies the rows and the state tells which of them to
    // select.
    if (states && state)
    {
        const DialogList list(window, kMorphStates);
        for (const String& entry : *states)
        {
            list.Add(NarrowToWide(entry));
        }
        list.Select(list.FindExact(NarrowToWide(*state)));
    }
    m_updating = false;
}

void CCustomizerDialog::PaintSwatch()
{
    const HWND window = GetWindow();
    // The colour comes from the sliders and not from the object, so the swatch follows a drag and
    // also works with nothing selected. The three controls are read in the order red, green, blue.
    DialogFields::FillSwatch(window, kSwatch,
                             RGB(static_cast<BYTE>(SliderPosition(window, 1004)),
                                 static_cast<BYTE>(SliderPosition(window, 1005)),
                                 static_cast<BYTE>(SliderPosition(window, 1006))));
}

void CCustomizerDialog::SetCaption(uint32_t id)
{
    WString caption = u"Customizer";
    // With no object for the id, the caption is the bare word without a name.
    if (const GameObjectPtr object = CustomizerObject(id))
    {
        caption += u" - selected obj: " + object->folderName + u"/" + object->recordName;
    }
    SetWindowTextW(GetWindow(), caption.c_str());
}

// Returns a position in kColourButtons, not a control id. With no button checked it falls back to
// 0, so callers can use the result as an index without a test.
int CCustomizerDialog::ColourButton() const
{
    for (size_t index = 0; index < kColourButtons.size(); ++index)
    {
        if (IsDlgButtonChecked(GetWindow(), kColourButtons[index]) == BST_CHECKED)
        {
            return static_cast<int>(index);
        }
    }
    return 0;
}

// Takes a control id, while ColourButton returns a position; kColourButtons[n] leads from one to
// the other. An id outside that array would uncheck them all.
void CCustomizerDialog::SwitchColourButton(int button)
{
    for (const int each : kColourButtons)
    {
        CheckDlgButton(GetWindow(), each, each == button ? BST_CHECKED : BST_UNCHECKED);
    }
}

void CCustomizerDialog::ApplyColour()
{
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    NiColorA* colour = object ? object->FindVariableQuiet<NiColorA>(
                                    CustomizerColourKeys()[static_cast<size_t>(ColourButton())])
                              : nullptr;
    if (!colour)
    {
        return;
    }
    const HWND window = GetWindow();
    // Maps 0 to 255 onto 0.0 to 1.0: position 128 gives about 0.502. The alpha component is left
    // as it was.
    colour->r = static_cast<float>(SliderPosition(window, 1004)) * 0.003921569f;
    colour->g = static_cast<float>(SliderPosition(window, 1005)) * 0.003921569f;
    colour->b = static_cast<float>(SliderPosition(window, 1006)) * 0.003921569f;
}

void CCustomizerDialog::ReadColour()
{
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    const NiColorA* colour = object
                                 ? object->FindVariableQuiet<NiColorA>(
                                       CustomizerColourKeys()[static_cast<size_t>(ColourButton())])
                                 : nullptr;
    // An object that lacks this colour shows white, and ApplyColour will find nothing to write to
    // either.
    if (!colour)
    {
        SetColourSliders(255, 255, 255);
        return;
    }
    // The fraction is cut off, so 0.5 gives 127. A component above 1.0 ends at 255, the end of the
    // slider.
    SetColourSliders(static_cast<int>(colour->r * 255.0f), static_cast<int>(colour->g * 255.0f),
                     static_cast<int>(colour->b * 255.0f));
}

void CCustomizerDialog::SetColourSliders(int red, int green, int blue)
{
    const HWND window = GetWindow();
    const std::array<int, 3> values = {red, green, blue};
    for (size_t index = 0; index < 3; ++index)
    {
        SendDlgItemMessageW(window, kColourSliders[index], TBM_SETPOS, TRUE, values[index]);
        // The number is read back from the slider, so it shows the position after clamping: a
        // value of 300 is shown as 255.
        SetNumber(window, kColourTexts[index], SliderPosition(window, kColourSliders[index]));
    }
}

void CCustomizerDialog::FillTextureList(int list, uint32_t variableKind)
{
    const DialogList textures(GetWindow(), list);
    textures.Clear();
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    const auto* names = object ? object->FindVariableQuiet<CustomizerNames>(
                                     variableKind == 0 ? TEXTURELIST : FURTEXTURELIST)
                               : nullptr;
    // Without an object or a list variable the loop does not start, and the list stays empty as
    // cleared above.
    for (size_t index = 0; names && index < names->size(); ++index)
    {
        // The row carries the position in the object's array, and SetTextureIndex stores that
        // number, so the order in which the rows are displayed does not matter.
        textures.Add(NarrowToWide((*names)[index]), static_cast<LPARAM>(index));
    }
}

int CCustomizerDialog::OnNotify(WPARAM, LPARAM lParam)
{
    const auto* header = reinterpret_cast<const NMHDR*>(lParam);
    // The notification code is not looked at: each notification from a control, including those a
    // trackbar sends while it is drawn, makes OnSlider read the current position again.
    if (header && !m_updating)
    {
        OnSlider(static_cast<int>(header->idFrom));
    }
    return 0;
}

void CCustomizerDialog::OnSlider(int control)
{
    const HWND window = GetWindow();
    const int position = SliderPosition(window, control);
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    if (const auto slider = std::find(kColourSliders.begin(), kColourSliders.end(), control);
        slider != kColourSliders.end())
    {
        // Only the number changes here. The colour itself is written by ApplyColour on the next
        // tracking tick.
        SetNumber(window, kColourTexts[static_cast<size_t>(slider - kColourSliders.begin())],
                  position);
        return;
    }
    if (control == kBoneScale)
    {
        const String* bone = ChosenBone();
        // ShowBoneScale moves this thumb from code when a bone is chosen. The focus is then
        // normally in the list, and this test keeps the cut-off percentage from being stored as if
        // the user had dragged the slider.
        if (object && bone && GetFocus() == GetDlgItem(window, kBoneScale))
        {
            SetBoneScale(*object, *bone, static_cast<float>(position) * 0.01f);
            // Reads the scale back from the object, so the number shows what was stored. If the
            // object lacks the bone variables, nothing is stored and the text says 100.
            SetNumber(window, kBoneScaleText,
                      static_cast<int64_t>(GetBoneScale(*object, *bone) * 100.0f));
        }
        return;
    }
    if (control == kLife)
    {
        if (int64_t* life = object ? object->FindVariableQuiet<int64_t>(LIFECOUNT) : nullptr)
        {
            *life = static_cast<int64_t>(position) * 200;
            SetNumber(window, kLifeText, *life);
            // Starts or restarts the one-shot wait after which OnTimer refills the texture list.
            SetTimer(window, kTextureTimer, kTexturePeriod, nullptr);
        }
        return;
    }
    const std::array<std::tuple<int, HashKey, int>, 3> scalars = {
        {{kGloss, GLOSSINESS, kGlossText},
         {kFurLength, FURLENGTH, kFurLengthText},
         {kMorphScale, MORPHSCALE, kMorphScaleText}}};
    for (const auto& [slider, key, text] : scalars)
    {
        if (control != slider)
        {
            continue;
        }
        if (float* value = object ? object->FindVariableQuiet<float>(key) : nullptr)
        {
            *value = static_cast<float>(position) * 0.01f;
            SetNumber(window, text, position);
        }
        else if (slider == kMorphScale && position != 100)
        {
            // An object without a morph scale gets its thumb put back to 100. The test for a
            // position other than 100 keeps the notifications caused by this move from repeating
            // it.
            SendDlgItemMessageW(window, kMorphScale, TBM_SETPOS, TRUE, 100);
        }
    }
}

int CCustomizerDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int control = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    const HWND window = GetWindow();
    if (std::find(kColourButtons.begin(), kColourButtons.end(), control) != kColourButtons.end())
    {
        SwitchColourButton(control);
        // Has to follow the switch: the sliders still hold the previous button's colour, and the
        // next tick of ApplyColour would write it into the newly chosen one.
        ReadColour();
        const auto layer =
            static_cast<uint32_t>(std::find(kColourButtons.begin(), kColourButtons.end(), control) -
                                  kColourButtons.begin());
        // Positions 1 to 3 belong to texture layers, which may have an attachment to select.
        // Position 0, the base, and position 4, the fur, have none.
        if (layer >= 1 && layer <= 3)
        {
            SelectLayerAttachment(layer);
        }
        return 1;
    }
    switch (control)
    {
    case kSwatch:
        ChooseColour();
        return 1;
    case kColourReset:
        // Moves the sliders only; the object turns white on the next tracking tick.
        SetColourSliders(255, 255, 255);
        return 1;
    case kShowPreview:
        ShowWindow(m_previewWindow, SW_SHOW);
        SetForegroundWindow(m_previewWindow);
        return 1;
    case kTextures:
    case kFurTextures:
        if (code == LBN_DBLCLK)
        {
            const DialogList list(window, control);
            if (list.Selection() >= 0)
            {
                SetTextureIndex(control == kFurTextures,
                                static_cast<int32_t>(list.Data(list.Selection())));
            }
        }
        return 1;
    case kTextureReset:
    case kFurTextureReset:
        // Stores -1, a value no row can carry because rows count from 0.
        SetTextureIndex(control == kFurTextureReset, -1);
        return 1;
    case kGlossReset:
        // Position 100 stands for a gloss of 1.0. The variable is written by OnSlider when the
        // trackbar notifies the dialog, not here.
        SendDlgItemMessageW(window, kGloss, TBM_SETPOS, TRUE, 100);
        return 1;
    case kFurLengthReset:
        // Position 40 stands for a fur length of 0.4 and also reaches the object through OnSlider.
        SendDlgItemMessageW(window, kFurLength, TBM_SETPOS, TRUE, 40);
        return 1;
    case kMorphStates:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK)
        {
            SetMorphState();
        }
        return 1;
    case kCandidates:
    case kModelAttachments:
        if (code == LBN_DBLCLK)
        {
            // Rows of both lists have the form folder, backslash, record, so one handler can take
            // either apart.
            AttachCandidate(control);
        }
        return 1;
    case kAttachments:
        if (code == LBN_SELCHANGE)
        {
            OnAttachmentChosen();
        }
        else if (code == LBN_DBLCLK)
        {
            RemoveChosenAttachment();
        }
        return 1;
    case kBones:
        if (code == LBN_SELCHANGE)
        {
            ShowBoneScale();
        }
        return 1;
    case kBoneReset:
    case kBoneResetAll:
        ResetBones(control == kBoneResetAll);
        return 1;
    case kBoneFilter: {
        const bool filter = IsDlgButtonChecked(window, kBoneFilter) == BST_CHECKED;
        if (filter != m_boneFilter)
        {
            // The rows go before the strings they point to. FillBoneList reads the check box
            // itself, so m_boneFilter may be updated after the refill; it only serves to notice a
            // change.
            DialogList(window, kBones).Clear();
            m_boneNames.clear();
            if (const GameObjectPtr object = CustomizerObject(m_selectedId))
            {
                FillBoneList(*object);
            }
            m_boneFilter = filter;
        }
        return 1;
    }
    default:
        return 0;
    }
}

void CCustomizerDialog::ChooseColour()
{
    if (!CustomizerObject(m_selectedId))
    {
        return;
    }
    COLORREF colour = 0;
    if (DialogFields::ChooseColour(GetWindow(), colour, m_customColours.data()))
    {
        // A COLORREF keeps red in its lowest byte: 0x00204080 gives red 128, green 64 and blue 32.
        // Only the sliders move, and ApplyColour passes the colour on.
        SetColourSliders(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                         static_cast<int>((colour >> 16) & 0xFF));
    }
}

void CCustomizerDialog::SetTextureIndex(bool fur, int32_t index)
{
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    // A missing object or variable makes this a no-op; neither is created.
    if (int32_t* texture =
            object ? object->FindVariableQuiet<int32_t>(fur ? FURTEXTUREINDEX : TEXTUREINDEX)
                   : nullptr)
    {
        *texture = index;
    }
}

// Stores the chosen state and then has the graphic rebuilt by taking the object out of its place
// and putting it back. Which way is used depends on whether it hangs on a parent or stands in the
// graphic system itself.
void CCustomizerDialog::SetMorphState()
{
    const DialogList list(GetWindow(), kMorphStates);
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    String* state = object ? object->FindVariableQuiet<String>(MORPHSTATE) : nullptr;
    // A null state also covers a missing object, so it has to be tested before the object is used
    // in the last condition.
    if (list.Selection() < 0 || !state || !object->HasVariable<CustomizerNames>(GRAPHICARRAY))
    {
        return;
    }
    *state = WideToNarrow(list.SelectedText());
    if (!object->ApplyMorphState())
    {
        return;
    }
    ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    if (subordinator.HasGraphicAttachment(object))
    {
        // The parent is read before the detach, because the link is what names it and the attach
        // needs it again.
        if (const uint32_t parent = subordinator.GetParentId(object->id))
        {
            subordinator.Detach(object->id);
            subordinator.Attach(parent, object->id);
        }
        return;
    }
    GraphicSystem* graphics = PARKSERVICES().graphics;
    // Only an object the graphic system already holds is removed and added, so this does not make
    // an absent one appear.
    if (graphics && graphics->HasObject(*object))
    {
        graphics->RemoveObject(object->id);
        graphics->AddObject(object);
    }
}

// Runs once, when the dialog is initialised, and walks each folder of the data. Records are
// recognised by their "parentnodename" variable, not by their folder; the skipped folder names
// only narrow the search.
void CCustomizerDialog::FillAttachmentCandidates()
{
    const DialogList candidates(GetWindow(), kCandidates);
    DataImpl& data = DATA();
    for (const auto& [folder, records] : data.GetFolderMap())
    {
        if (folder == u"." || folder == u".." || folder == u"config" || folder.starts_with(u"menu"))
        {
            continue;
        }
        for (const WString& record : records)
        {
            if (DataRef(record, folder).HasVariable<String>("parentnodename"))
            {
                candidates.Add(folder + u"\\" + record);
            }
        }
    }
}

// Lists the records that fit this object, searching its extra folders, its own folder and a folder
// named after its record. For folder "cats" and record "tom" the last two are "cats" and
// "cats\tom". Rows are only appended, so the caller clears the list.
void CCustomizerDialog::FillModelAttachments(const GameObject& object)
{
    const DialogList list(GetWindow(), kModelAttachments);
    GameObjectPtr parent = GAMEOBJECTMANAGER().FindObject(object.id);
    std::vector<WString> folders;
    if (const auto* extra =
            object.FindVariableQuiet<CustomizerNames>(ADDITIONALATTACHMENTFOLDERLIST))
    {
        for (const String& folder : *extra)
        {
            folders.push_back(NarrowToWide(folder));
        }
    }
    folders.push_back(object.folderName);
    // Must stay the last entry: the loop below recognises the record folder by its position at the
    // end.
    folders.push_back(object.folderName + u"\\" + object.recordName);
    const DataImpl::FolderMap& folderMap = DATA().GetFolderMap();
    const ObjectSubordinator& subordinator = OBJECTSUBORDINATOR();
    for (size_t index = 0; index < folders.size(); ++index)
    {
        // The map is searched with a lower-case name, while the row text keeps the folder as the
        // object spells it.
        const auto records = folderMap.find(ToLowerAscii(std::u16string_view(folders[index])));
        if (records == folderMap.end())
        {
            continue;
        }
        // The object's own record folder is read with the object's folder.
        const WString& asFolder = index + 1 == folders.size() ? object.folderName : folders[index];
        for (const WString& record : records->second)
        {
            DataRef reference;
            if (subordinator.IsAttachmentFor(parent, asFolder, record, reference))
            {
                list.Add(folders[index] + u"\\" + record);
            }
        }
    }
}

// Appends without clearing, so TrackSelection and AttachCandidate empty the list first. The layer
// buttons follow the presence of the layer variable, even when its list is empty.
void CCustomizerDialog::RefreshAttachmentList(const GameObject& object)
{
    const HWND window = GetWindow();
    const DialogList list(window, kAttachments);
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    const auto* layers = object.FindVariableQuiet<CustomizerIdList>(LAYERIDLIST);
    for (const int button : {1127, 1128, 1129})
    {
        EnableWindow(GetDlgItem(window, button), layers ? TRUE : FALSE);
    }
    for (const HashKey key : {LIMBIDLIST, CHILDIDLIST, LAYERIDLIST})
    {
        const auto* ids = object.FindVariableQuiet<CustomizerIdList>(key);
        // The conditional makes a copy that lives as long as the loop. A missing variable gives an
        // empty list and no rows.
        for (const uint32_t id : ids ? *ids : CustomizerIdList())
        {
            const GameObjectPtr attachment = objects.FindObject(id);
            // An id may outlast its object; such entries get no row.
            if (!attachment)
            {
                continue;
            }
            // Gives "folder\record (Layer 2)" for a texture layer with set index 2, and
            // "folder\record (1234)" for another attachment with id 1234.
            WString text = attachment->folderName + u"\\" + attachment->recordName + u" (";
            if (attachment->HasVariable<String>(TEXTURELAYER))
            {
                text += u"Layer";
                if (const uint32_t* set = attachment->FindVariableQuiet<uint32_t>(TEXTURESETINDEX))
                {
                    text += u" " + ToWString(*set);
                }
            }
            else
            {
                text += ToWString(id);
            }
            // The row carries the id, which is what the other handlers read; the text is only for
            // display.
            list.Add(text + u")", static_cast<LPARAM>(id));
        }
    }
}

void CCustomizerDialog::OnAttachmentChosen()
{
    const HWND window = GetWindow();
    EnableWindow(GetDlgItem(window, kSelectAttachment), TRUE);
    SwitchColourButton(kBase);
    const DialogList list(window, kAttachments);
    const GameObjectPtr attachment =
        list.Selection() < 0
            ? GameObjectPtr()
            : GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(list.Data(list.Selection())));
    const uint32_t* set =
        attachment ? attachment->FindVariableQuiet<uint32_t>(TEXTURESETINDEX) : nullptr;
    // Only layers with a set index of 1 to 3 have a colour button of their own. Other attachments
    // keep the base button chosen above.
    if (attachment && attachment->HasVariable<String>(TEXTURELAYER) && set && *set >= 1 &&
        *set <= 3)
    {
        SwitchColourButton(kColourButtons[*set]);
    }
    // The colour read is still that of the object in m_selectedId. The attachment only decides
    // which of its colours is edited.
    ReadColour();
}

void CCustomizerDialog::RemoveChosenAttachment()
{
    const HWND window = GetWindow();
    const DialogList list(window, kAttachments);
    const LRESULT chosen = list.Selection();
    const GameObjectPtr attachment =
        chosen < 0 ? GameObjectPtr()
                   : GAMEOBJECTMANAGER().FindObject(static_cast<uint32_t>(list.Data(chosen)));
    if (!attachment)
    {
        return;
    }
    // Removes the attachment's object from the game, not just its link to the selected object.
    GAMEOBJECTMANAGER().RemoveObject(attachment->id);
    list.Delete(chosen);
    if (list.Count() == 0)
    {
        EnableWindow(GetDlgItem(window, kSelectAttachment), FALSE);
    }
}

void CCustomizerDialog::SelectLayerAttachment(uint32_t layer)
{
    const DialogList list(GetWindow(), kAttachments);
    const GameObjectManager& objects = GAMEOBJECTMANAGER();
    for (LRESULT entry = 0; entry < list.Count(); ++entry)
    {
        const GameObjectPtr attachment =
            objects.FindObject(static_cast<uint32_t>(list.Data(entry)));
        const uint32_t* set =
            attachment ? attachment->FindVariableQuiet<uint32_t>(TEXTURESETINDEX) : nullptr;
        // The first matching row wins, and without a match the selection stays as it was. A
        // non-null set also proves that the attachment exists.
        if (set && *set == layer && attachment->HasVariable<String>(TEXTURELAYER))
        {
            list.Select(entry);
            return;
        }
    }
}

void CCustomizerDialog::AttachCandidate(int listId)
{
    WString folder;
    WString record;
    // Asks for the selection now instead of using m_selectedId, which may lag by up to one
    // tracking tick.
    const GameObjectPtr target = CustomizerObject(SelectedObjectId());
    InventoryLink* inventory = PARKSERVICES().inventory;
    if (!SplitCandidate(DialogList(GetWindow(), listId).SelectedText(), folder, record) ||
        !target || !inventory)
    {
        return;
    }
    // A target with an inventory is both owner and wearer. For other targets the lookup names the
    // holder, and getting the target back as its own owner means that no separate owner was found.
    const InventoryHolder holder = target->GetFlag(INVENTORY)
                                       ? InventoryHolder{target->id, target->id}
                                       : InventoryHolder::For(target->id);
    if (holder.owner == holder.target && !target->GetFlag(INVENTORY))
    {
        // Neither an inventory nor the user's: a plain attachment, created
        // active and hung on the target directly.
        GameObjectPtr piece;
        Customization::CreateAndAttachItem(target->id, folder, piece, record);
        if (!piece)
        {
            return;
        }
    }
    else
    {
        const GameObjectPtr item = GAMEOBJECTMANAGER().RegisterObject(folder, record, 0);
        if (!item)
        {
            return;
        }
        // The item goes into the owner's inventory before it is equipped on the target, which may
        // be a different object.
        inventory->AddItem(holder.owner, item->id, true);
        inventory->EquipItem(holder.owner, item->id, holder.target, true, true, true);
    }
    // RefreshAttachmentList only appends, so without this the existing attachments would be listed
    // twice.
    DialogList(GetWindow(), kAttachments).Clear();
    RefreshAttachmentList(*target);
}

void CCustomizerDialog::FillBoneList(const GameObject& object)
{
    const GraphicObject* graphic = s_graphicsHost ? s_graphicsHost->GetGraphic(object.id) : nullptr;
    NiMultiTargetTransformController* bones =
        graphic ? FindMultiTargetTransformController(graphic->GetRoot()) : nullptr;
    // No graphics host, no graphic for the object or no such controller in its scene tree: the
    // bone list stays empty.
    if (!bones)
    {
        return;
    }
    const bool filtered = IsDlgButtonChecked(GetWindow(), kBoneFilter) == BST_CHECKED;
    const auto* changeable =
        object.FindVariableQuiet<CustomizerNames>(HashKeyCache::LookupOrAdd("changeablebones"));
    // With the filter on, an object that names no changeable bones shows none instead of all.
    if (filtered && !changeable)
    {
        return;
    }
    const DialogList list(GetWindow(), kBones);
    for (uint16_t index = 0; index < bones->GetInterpolatorCount(); ++index)
    {
        const NiAVObject* target = bones->GetTarget(index);
        if (!target)
        {
            continue;
        }
        const String name(target->GetName());
        if (filtered &&
            std::find(changeable->begin(), changeable->end(), name) == changeable->end())
        {
            continue;
        }
        // Each name has its own allocation, so its address stays the same when the vector grows.
        // The row keeps that address, which would break if the strings were stored in the vector
        // directly.
        m_boneNames.push_back(std::make_unique<String>(name));
        list.Add(NarrowToWide(name), reinterpret_cast<LPARAM>(m_boneNames.back().get()));
    }
}

// The string belongs to m_boneNames, so the pointer is good only until the bone list is next
// refilled. Null means that no row is selected.
const String* CCustomizerDialog::ChosenBone() const
{
    const DialogList list(GetWindow(), kBones);
    const LRESULT chosen = list.Selection();
    return chosen < 0 ? nullptr : reinterpret_cast<const String*>(list.Data(chosen));
}

void CCustomizerDialog::ShowBoneScale()
{
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    const String* bone = ChosenBone();
    if (!object || !bone)
    {
        return;
    }
    // A scale of 1.25 shows as 125, and a bone without a stored scale as 100. A scale of 5.0 puts
    // the thumb at its end, 400, while the text still says 500.
    const auto scale = static_cast<int64_t>(GetBoneScale(*object, *bone) * 100.0f);
    SendDlgItemMessageW(GetWindow(), kBoneScale, TBM_SETPOS, TRUE, static_cast<LPARAM>(scale));
    SetNumber(GetWindow(), kBoneScaleText, scale);
}

void CCustomizerDialog::ResetBones(bool all)
{
    const GameObjectPtr object = CustomizerObject(m_selectedId);
    const DialogList list(GetWindow(), kBones);
    if (object && all)
    {
        // Covers the rows in the list, so with the filter on, bones that are not shown keep their
        // scale. The loop ends at a row without a name pointer.
        for (LRESULT entry = 0; entry < list.Count() && list.Data(entry) != 0; ++entry)
        {
            SetBoneScale(*object, *reinterpret_cast<const String*>(list.Data(entry)), 1.0f);
        }
    }
    else if (const String* bone = ChosenBone(); object && bone)
    {
        SetBoneScale(*object, *bone, 1.0f);
    }
    // The slider returns to 100 even when no bone was reset.
    SendDlgItemMessageW(GetWindow(), kBoneScale, TBM_SETPOS, TRUE, 100);
    SetNumber(GetWindow(), kBoneScaleText, 100);
}

// Names and scales are two parallel lists matched by position. A bone in neither is unscaled, so a
// missing variable, name or scale gives 1.0.
float CCustomizerDialog::GetBoneScale(const GameObject& object, const String& bone)
{
    const auto* names = object.FindVariableQuiet<CustomizerNames>(BONENAMELIST);
    const auto* scales = object.FindVariableQuiet<STDvector<float>>(BONESCALELIST);
    if (!names || !scales)
    {
        return 1.0f;
    }
    const auto found = std::find(names->begin(), names->end(), bone);
    const auto index = static_cast<size_t>(found - names->begin());
    return found == names->end() || index >= scales->size() ? 1.0f : (*scales)[index];
}

// Keeps only scales other than 1.0 in the parallel lists, which matches the default GetBoneScale
// returns. All three variables must exist, and the changed flag is raised even if the lists end up
// the same.
void CCustomizerDialog::SetBoneScale(GameObject& object, const String& bone, float scale)
{
    bool* changed = object.FindVariableQuiet<bool>(BONESCALECHANGED);
    auto* names = object.FindVariableQuiet<CustomizerNames>(BONENAMELIST);
    auto* scales = object.FindVariableQuiet<STDvector<float>>(BONESCALELIST);
    if (!changed || !names || !scales)
    {
        return;
    }
    *changed = true;
    const auto found = std::find(names->begin(), names->end(), bone);
    const auto index = static_cast<size_t>(found - names->begin());
    if (found == names->end() || index >= scales->size())
    {
        // A new bone is added to both lists, so equal lengths stay equal. A reset of an unknown
        // bone adds nothing, and a name without a matching scale is left alone.
        if (scale != 1.0f && found == names->end())
        {
            names->push_back(bone);
            scales->push_back(scale);
        }
        return;
    }
    if (scale == 1.0f)
    {
        // Both entries go together, or later bones would take their neighbour's scale: {head,
        // tail} with {1.5, 0.8} becomes {tail} with {0.8} when head is set to 1.0. The index was
        // computed beforehand because erasing the name invalidates the iterator.
        names->erase(found);
        scales->erase(scales->begin() + static_cast<std::ptrdiff_t>(index));
    }
    else
    {
        (*scales)[index] = scale;
    }
}
