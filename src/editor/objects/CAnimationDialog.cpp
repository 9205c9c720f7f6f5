/*
 * Shows the animation of the selected object and lets the user pick another by list entry, code or
 * name. RefreshTarget settles which object is meant, and the list, the code field and the return
 * key all lead to RequestAnimation, which only records the wish. PlayPendingAnimation carries it
 * out when called. The target is kept by id and looked up again for each request, so an object
 * that has since gone is noticed. A static pointer links the replaced edit procedure to the
 * dialog.
 */
#include "editor/objects/CAnimationDialog.h"

#include "actors/actor/ActorModes.h"
#include "actors/actor/ActorQueries.h"
#include "actors/motion/TargetHelpers.h"
#include "ai/codes/AnimCodes.h"
#include "core/StringConvert.h"
#include "editor/DialogList.h"
#include "editor/EditorSelection.h"
#include "engine/animation/NiKfmAnimator.h"
#include "engine/animation/NiKfmData.h"
#include "graphicobjects/GraphicObject.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/ui/CameraControllerLink.h"
#include "parkdata/AppGameObject.h"
#include "platform/win32/MessageBox.h"

namespace {
bool IsAnimationCode(int32_t code)
{
    return code >= 0 && code < AnimCodes::kCount;
}

// The code's name; empty for a code outside the table or without one.
String AnimationName(int32_t code)
{
    // The size test comes on top of the range test because the name table has a length of its own;
    // a code below kCount may still lie beyond its end.
    return IsAnimationCode(code) && static_cast<size_t>(code) < AnimCodes::Name.size()
               ? AnimCodes::Name[static_cast<size_t>(code)]
               : String();
}

int AnimationKind(int32_t code)
{
    return IsAnimationCode(code) && static_cast<size_t>(code) < AnimCodes::Kind.size()
               ? AnimCodes::Kind[static_cast<size_t>(code)]
               : -1;
}

// Tells whether the object's graphic can play the code. The KFM data answers when the animator has
// it, otherwise the animator's own sequences do; a missing graphic or animator counts as no.
bool HasSequence(uint32_t objectId, int32_t code)
{
    const GraphicSystemImpl* graphics = GRAPHICSSERVICES().system;
    const GraphicObject* graphic = graphics ? graphics->GetGraphic(objectId) : nullptr;
    const NiKfmAnimator* animator = graphic ? graphic->GetAnimator() : nullptr;
    if (!animator)
    {
        return false;
    }
    const NiKfmData* data = animator->GetKfmData();
    return data ? data->GetSequence(code) != nullptr : animator->GetSequence(code) != nullptr;
}

// "<name> (<code>)", "NO NAME" standing for a missing name.
WString DescribeAnimation(int32_t code)
{
    const String name = AnimationName(code);
    return NarrowToWide(name.empty() ? String("NO NAME") : name) + u" (" + ToWString(code) + u")";
}
} // namespace

CAnimationDialog::~CAnimationDialog()
{
    // Cleared only while it still points here, since another dialog of this class may have
    // registered itself in the meantime.
    if (s_subclassed == this)
    {
        s_subclassed = nullptr;
    }
}

HWND CAnimationDialog::Create(HINSTANCE instance)
{
    // Code 0 means no request, so PlayPendingAnimation does nothing until a new choice is made,
    // even if m_pending is still set from an earlier opening.
    m_requestedCode = 0;
    m_targetValid = false;
    return ResourceDialog::Create(instance);
}

int CAnimationDialog::OnInitDialog(WPARAM, LPARAM)
{
    // Must be set before the procedure is replaced: EditProcedure is called by Windows without an
    // instance and finds the dialog only through this pointer.
    s_subclassed = this;
    m_editProcedure = reinterpret_cast<WNDPROC>(SetWindowLongPtrW(
        GetDlgItem(GetWindow(), kCode), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(&EditProcedure)));
    // The target comes first because FillAnimationList depends on both m_targetValid and
    // m_targetId.
    m_targetValid = RefreshTarget();
    FillAnimationList();
    return 1;
}

int CAnimationDialog::OnNotify(WPARAM, LPARAM)
{
    m_targetValid = RefreshTarget();
    return 0;
}

int CAnimationDialog::OnCommand(WPARAM wParam, LPARAM)
{
    const int control = LOWORD(wParam);
    const WORD code = HIWORD(wParam);
    // Remembers where the user is working. SetCodeField also raises EN_CHANGE, and without this a
    // click in the list would start a search through the list.
    if (code == LBN_SETFOCUS && control == kList)
    {
        m_focusControl = control;
    }
    if (code == EN_SETFOCUS && control == kCode)
    {
        m_focusControl = control;
    }
    switch (control)
    {
    case kClose:
        return static_cast<int>(Dispatch(WM_SYSCOMMAND, SC_CLOSE, 0));
    case kApply:
        if (uint32_t typed = 0; ReadCodeField(typed) && m_targetValid)
        {
            RequestAnimation(typed);
        }
        return 1;
    case kList:
        if (code == LBN_SELCHANGE || code == LBN_DBLCLK)
        {
            const LRESULT chosen = DialogList(GetWindow(), kList).Selection();
            // With no selection this is negative, which SetCodeField ignores.
            SetCodeField(chosen);
            if (code == LBN_DBLCLK && m_targetValid && chosen >= 0)
            {
                RequestAnimation(
                    static_cast<uint32_t>(DialogList(GetWindow(), kList).Data(chosen)));
            }
        }
        return 1;
    case kCode:
        if (code == EN_CHANGE && m_focusControl == kCode)
        {
            SearchList();
        }
        return 1;
    case kUpdate:
        m_targetValid = RefreshTarget();
        FillAnimationList();
        return 1;
    default:
        return 0;
    }
}

// Reads the selection again and shows the object's name and animation. It returns true only for an
// existing object that has an animation variable, and only then directs the camera at it.
bool CAnimationDialog::RefreshTarget()
{
    const HWND window = GetWindow();
    const uint32_t id = SelectedObjectId();
    if (id != m_targetId)
    {
        // A request made for the previous object must not play on the new one.
        m_pending = false;
    }
    m_targetId = id;
    if (id == 0)
    {
        SetDlgItemTextW(window, kName, u"INVALID TARGET");
        SetDlgItemTextW(window, kCurrent, u"NONE");
        return false;
    }
    GameObjectPtr object = GAMEOBJECTMANAGER().FindObject(id);
    if (!object)
    {
        SetDlgItemTextW(window, kName, u"COULD NOT GET OBJECTDATA");
        SetDlgItemTextW(window, kCurrent, u"NONE");
        return false;
    }
    m_target = object;
    SetDlgItemTextW(window, kName, (object->recordName + u" (ID: " + ToWString(id) + u")").c_str());
    const AnimCode* animation = object->FindVariableQuiet<AnimCode>(ANIMATION);
    if (!animation)
    {
        SetDlgItemTextW(window, kCurrent, u"OBJECT HAS NO ANIMATION");
        return false;
    }
    SetDlgItemTextW(window, kCurrent, DescribeAnimation(*animation).c_str());
    CameraControllerLink& camera = *PARKSERVICES().cameraController;
    camera.SetCameraInteractor(id, std::string_view());
    camera.SetLookAt(id, std::string_view());
    return true;
}

// Lists the codes the target can play and that have a name, starting at 1 because 0 means no
// request. The jump code is listed even without a sequence. Each entry carries its code as item
// data, which the search and the requests read back instead of parsing the text.
void CAnimationDialog::FillAnimationList()
{
    const DialogList list(GetWindow(), kList);
    list.Clear();
    if (!m_targetValid)
    {
        return;
    }
    for (int32_t code = 1; code < AnimCodes::kCount; ++code)
    {
        if (code != kJumpCode && !HasSequence(m_targetId, code))
        {
            continue;
        }
        const String name = AnimationName(code);
        if (name.empty())
        {
            continue;
        }
        const WString text = code == kJumpCode
                                 ? u"jump animation (" + ToWString(code) + u")"
                                 : NarrowToWide(name) + u" (" + ToWString(code) + u")";
        if (list.Add(text, code) < 0)
        {
            MessageBoxW(GetWindow(), u"Error adding Listbox entry.", u"Error", 0);
        }
    }
}

// Stores the code for PlayPendingAnimation. Only the range is checked, so a typed code need not be
// in the list; 0 is accepted here but never played.
void CAnimationDialog::RequestAnimation(uint32_t code)
{
    const GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(m_targetId);
    if (!target || code >= static_cast<uint32_t>(AnimCodes::kCount))
    {
        return;
    }
    // A dead object does not leave its animation by itself.
    if (m_requestedCode == kDeadCode || m_requestedCode == kWaterDeadCode)
    {
        if (AnimCode* animation = target->FindVariableQuiet<AnimCode>(ANIMATION))
        {
            *animation = static_cast<AnimCode>(code);
        }
    }
    m_requestedCode = static_cast<int32_t>(code);
    m_pending = true;
}

// Stops the actor and gives it the requested animation. The request stays pending after being
// passed on, so further calls repeat it until a jumping animation is met or the target changes.
void CAnimationDialog::PlayPendingAnimation()
{
    GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(m_targetId);
    if (!m_targetValid || !m_pending || m_requestedCode == 0 || !target)
    {
        return;
    }
    // Fetched before StopActor, so the interactor the object had beforehand is the one handed back
    // with the new animation.
    const GameObjectPtr interactor = GetInteractor(target);
    StopActor(target);
    const AnimCode* current = target->FindVariableQuiet<AnimCode>(ANIMATION);
    // A jumping object is sent to standing instead of the requested animation, and the request
    // ends there.
    if (current && AnimationKind(*current) == AnimCodes::kindJumping)
    {
        SetActorInteractorTarget(target, ANIM_STAND, GameObjectPtr(), 0, String());
        m_pending = false;
    }
    else if (AppGameObject::ResolveGuideObject(GetLocalAvatar()) != target)
    {
        const String* node = target->FindVariableQuiet<String>(INTERACTORNODENAME);
        const auto requested = static_cast<AnimCode>(m_requestedCode);
        SetActorInteractorTarget(target, requested, interactor, 0, node ? *node : String());
        if (AnimationKind(m_requestedCode) == AnimCodes::kindWalking)
        {
            SetWalkAnim(target, requested);
        }
    }
    ShowCurrentAnimation();
}

void CAnimationDialog::ShowCurrentAnimation()
{
    const GameObjectPtr target = GAMEOBJECTMANAGER().FindObject(m_targetId);
    const AnimCode* animation = target ? target->FindVariableQuiet<AnimCode>(ANIMATION) : nullptr;
    if (m_targetValid && animation)
    {
        SetDlgItemTextW(GetWindow(), kCurrent, DescribeAnimation(*animation).c_str());
    }
}

// Accepts one to nine decimal digits, with no sign or blanks; otherwise code is left untouched.
// Nine digits give at most 999999999, which fits 32 bits, whereas ten could overflow. "42" runs
// through 4 to 4 * 10 + 2 = 42.
bool CAnimationDialog::ReadCodeField(uint32_t& code) const
{
    char16_t text[32] = {};
    GetDlgItemTextW(GetWindow(), kCode, text, 32);
    const std::u16string_view typed(text);
    if (typed.empty() || typed.size() > 9 ||
        typed.find_first_not_of(u"0123456789") != std::u16string_view::npos)
    {
        return false;
    }
    code = 0;
    for (const char16_t digit : typed)
    {
        code = code * 10 + static_cast<uint32_t>(digit - u'0');
    }
    return true;
}

// Selects the first matching entry and keeps the selection when none matches. A number must equal
// the code, so "12" finds 12 and not 120; other text is compared with the start of the entry,
// ignoring ASCII case.
void CAnimationDialog::SearchList()
{
    const DialogList list(GetWindow(), kList);
    char16_t text[64] = {};
    GetDlgItemTextW(GetWindow(), kCode, text, 64);
    const WString typed = ToLowerAscii(std::u16string_view(text));
    if (typed.empty())
    {
        return;
    }
    uint32_t code = 0;
    const bool number = ReadCodeField(code);
    const LRESULT count = list.Count();
    for (LRESULT entry = 0; entry < count; ++entry)
    {
        const bool match = number ? static_cast<uint32_t>(list.Data(entry)) == code
                                  : ToLowerAscii(list.Text(entry)).starts_with(typed);
        if (match)
        {
            list.Select(entry);
            return;
        }
    }
}

void CAnimationDialog::SetCodeField(LRESULT entry)
{
    if (entry < 0)
    {
        return;
    }
    const LPARAM code = DialogList(GetWindow(), kList).Data(entry);
    SetDlgItemTextW(GetWindow(), kCode, ToWString(code).c_str());
}

// Uses the selected list entry, not the typed text, so a partly typed name is replaced by the code
// of the entry that the search found.
void CAnimationDialog::OnReturnKey()
{
    const DialogList list(GetWindow(), kList);
    const LRESULT chosen = list.Selection();
    if (chosen < 0)
    {
        return;
    }
    SetCodeField(chosen);
    // Marks the whole field so that the next typing replaces the code.
    SendDlgItemMessageW(GetWindow(), kCode, EM_SETSEL, 0, -1);
    if (m_targetValid)
    {
        RequestAnimation(static_cast<uint32_t>(list.Data(chosen)));
    }
}

LRESULT CAnimationDialog::EditProcedure(HWND edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    CAnimationDialog* dialog = s_subclassed;
    if (!dialog)
    {
        // Once the dialog is gone its saved procedure cannot be reached, so Windows' default
        // handling takes over.
        return DefWindowProcW(edit, message, wParam, lParam);
    }
    if (message == WM_KEYDOWN && wParam == VK_RETURN)
    {
        // Return is consumed here; all other messages go on to the edit's previous procedure,
        // which keeps normal editing working.
        dialog->OnReturnKey();
        return 0;
    }
    return CallWindowProcW(dialog->m_editProcedure, edit, message, wParam, lParam);
}
