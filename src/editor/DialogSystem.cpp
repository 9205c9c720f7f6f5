/*
 * Keeps at most one live dialog per slot and builds it on demand from the factory stored for that
 * slot. Opening and closing both run through Toggle: an occupied slot is emptied, an empty one
 * gets a new object and its window. A dialog closed by its user reports its slot number through
 * the callback handed to Show and ends on the same path. Whenever a slot has changed,
 * UpdateEditorFlag passes the new state to the graphic system. The refresh and selection calls
 * reach a dialog only while its slot is occupied.
 */
#include "editor/DialogSystem.h"

#include "app/Application.h"
#include "core/ErrorImpl.h"
#include "editor/CDialog.h"
#include "editor/CDialogOpener.h"
#include "editor/EditorResources.h"
#include "editor/ds/CDSDialog.h"
#include "editor/ds/CDSItemListDialog.h"
#include "editor/ds/DSManager.h"
#include "editor/level/CAIDialog.h"
#include "editor/level/CAudioDialog.h"
#include "editor/level/CColorDialog.h"
#include "editor/level/CDialogCameraEditor.h"
#include "editor/level/CFogDialog.h"
#include "editor/level/CLeveleditorDialog.h"
#include "editor/level/CPostProcessDialog.h"
#include "editor/level/CWaterDialog.h"
#include "editor/level/CWeatherDialog.h"
#include "editor/level/CurveCalculatorDialog.h"
#include "editor/level/NewMapDialog.h"
#include "editor/objects/CAnimationDialog.h"
#include "editor/objects/CCustomizerDialog.h"
#include "editor/objects/CInventoryDialog.h"
#include "editor/objects/CKontorDialog.h"
#include "editor/objects/CObjectLoaderDialog.h"
#include "editor/objects/CObjectSetEditorDialog.h"
#include "editor/ways/CWayEditorDialog.h"
#include "graphics/GraphicsServices.h"
#include "graphics/system/GraphicSystemImpl.h"

namespace {
// Gives every dialog class the same function signature, so the table can hold plain function
// pointers.
template <typename T> std::unique_ptr<CDialog> MakeDialog()
{
    return std::make_unique<T>();
}

// Without an application object the answer is false, so dialogs can still be toggled.
bool RunsFullscreen()
{
    const Application* application = GetApplication();
    return application && application->IsFullscreen();
}
} // namespace

DialogSystem::DialogSystem()
{
    RegisterEditorResources();
    // Only factories are stored here; no dialog exists until Toggle calls one. kReserved gets
    // none, and its null entry makes Toggle return without opening anything.
    m_classes[kOpener] = &MakeDialog<CDialogOpener>;
    m_classes[kAudio] = &MakeDialog<CAudioDialog>;
    m_classes[kWater] = &MakeDialog<CWaterDialog>;
    m_classes[kPostProcess] = &MakeDialog<CPostProcessDialog>;
    m_classes[kFog] = &MakeDialog<CFogDialog>;
    m_classes[kAI] = &MakeDialog<CAIDialog>;
    m_classes[kCameraEditor] = &MakeDialog<CDialogCameraEditor>;
    m_classes[kTerrain] = &MakeDialog<NewMapDialog>;
    m_classes[kCurveCalculator] = &MakeDialog<CurveCalculatorDialog>;
    m_classes[kAnimation] = &MakeDialog<CAnimationDialog>;
    m_classes[kObjectLoader] = &MakeDialog<CObjectLoaderDialog>;
    m_classes[kInventory] = &MakeDialog<CInventoryDialog>;
    m_classes[kKontor] = &MakeDialog<CKontorDialog>;
    m_classes[kCustomizer] = &MakeDialog<CCustomizerDialog>;
    m_classes[kObjectSetEditor] = &MakeDialog<CObjectSetEditorDialog>;
    m_classes[kLevelEditor] = &MakeDialog<CLeveleditorDialog>;
    m_classes[kColor] = &MakeDialog<CColorDialog>;
    m_classes[kWeather] = &MakeDialog<CWeatherDialog>;
    m_classes[kDSItemList] = &MakeDialog<CDSItemListDialog>;
    m_classes[kDSEditor] = &MakeDialog<CDSDialog>;
    m_classes[kWayEditor] = &MakeDialog<CWayEditorDialog>;
}

DialogSystem::~DialogSystem()
{
    CloseAll();
}

void DialogSystem::CloseAll()
{
    for (uint32_t index = 0; index < kSlotCount; ++index)
    {
        CloseIfOpen(index);
    }
}

// A new factory counts from the next opening; a dialog already open stays as it is. A null factory
// stops the slot from opening, yet its open dialog can still be closed, because Toggle looks at
// the slot before the factory.
void DialogSystem::SetDialogClass(uint32_t index, DialogFactory factory)
{
    if (index < kSlotCount && index != kReserved)
    {
        m_classes[index] = factory;
    }
}

void DialogSystem::Toggle(uint32_t index)
{
    // This test stands before both branches, so full screen holds back closing as well as opening.
    if (RunsFullscreen() || index >= kSlotCount)
    {
        return;
    }
    if (m_slots[index])
    {
        FreeSlot(index);
        UpdateEditorFlag();
        return;
    }
    if (!m_classes[index])
    {
        return;
    }
    // The object sits in its slot before Show runs, so code called while the window is being
    // created already finds it through GetSlot.
    m_slots[index] = m_classes[index]();
    if (!m_slots[index])
    {
        return;
    }
    // The slot number passed to Show as the close value comes back as the argument of
    // OnDialogClosed.
    auto closed = std::make_unique<MemberCallback1Param<DialogSystem, intptr_t>>(
        this, &DialogSystem::OnDialogClosed);
    if (!m_slots[index]->Show(m_parentWindow, m_instance, std::move(closed),
                              static_cast<intptr_t>(index)))
    {
        // A dialog without a window could never be closed by its user.
        ERRORLOG()
            .At(u"Source\\DialogSystem", __LINE__)
            .Error(u"Dialog # could not be created.", static_cast<int>(index));
        // With the slot empty again, the next Toggle makes a fresh attempt instead of closing a
        // dialog that has no window.
        FreeSlot(index);
    }
    UpdateEditorFlag();
}

void DialogSystem::CloseIfOpen(uint32_t index)
{
    // Toggle would open an empty slot, so this test is what makes the call close only. It also
    // lets a close notice for an already emptied slot pass without effect.
    if (index < kSlotCount && m_slots[index])
    {
        Toggle(index);
    }
}

void DialogSystem::OnDialogClosed(intptr_t index)
{
    CloseIfOpen(static_cast<uint32_t>(index));
}

void DialogSystem::UpdateEditorFlag()
{
    // The flag is worked out from the slots each time rather than counted: closing the fog dialog
    // while the water dialog is open leaves it on. Without a graphic system nothing is sent.
    if (GraphicSystemImpl* graphics = GRAPHICSSERVICES().system)
    {
        graphics->SetPickEverything(AnyOpen());
    }
}

bool DialogSystem::AnyOpen() const
{
    for (const auto& slot : m_slots)
    {
        if (slot)
        {
            return true;
        }
    }
    return false;
}

CDialog* DialogSystem::GetSlot(uint32_t index) const
{
    // The slot keeps ownership; the pointer is good only until the slot is freed, so callers
    // should ask again rather than store it.
    return index < kSlotCount ? m_slots[index].get() : nullptr;
}

// The slot must be occupied, as the pointer is used unchecked. The window goes first, while the
// object is still in its slot, so that its OnDestroy handler runs on a live dialog. Moving the
// pointer out then empties the slot before the object is deleted.
void DialogSystem::FreeSlot(uint32_t index)
{
    m_slots[index]->DestroyDialogWindow();
    std::unique_ptr<CDialog> dialog = std::move(m_slots[index]);
    if (dialog->IsDispatching())
    {
        // Its procedure is still on the stack (the user closed it); it
        // deletes the dialog when it returns.
        dialog->DeleteAfterDispatch();
        // Gives up ownership without deleting; otherwise the local pointer would delete the dialog
        // at the end of this function, under its running procedure.
        dialog.release();
    }
}

namespace {
// Runs an action on the dialog open in a slot, when that dialog is of the
// given class; nothing happens while the slot is empty.
template <typename Dialog, typename Action> void WithOpen(CDialog* slot, Action action)
{
    // A cast from null yields null, so an empty slot and a dialog of another class, which
    // SetDialogClass makes possible, take the same quiet path.
    if (auto* dialog = dynamic_cast<Dialog*>(slot))
    {
        action(*dialog);
    }
}
} // namespace

void DialogSystem::RefreshTargetObjects()
{
    WithOpen<CWayEditorDialog>(GetSlot(kWayEditor),
                               [](CWayEditorDialog& ways) { ways.RequestTargetObjects(); });
}

void DialogSystem::RefreshWayList()
{
    WithOpen<CWayEditorDialog>(GetSlot(kWayEditor),
                               [](CWayEditorDialog& ways) { ways.RefreshWayList(); });
}

void DialogSystem::RefreshWaypointList()
{
    WithOpen<CWayEditorDialog>(GetSlot(kWayEditor),
                               [](CWayEditorDialog& ways) { ways.RefreshWaypointList(); });
}

void DialogSystem::SelectWaypoint(uint32_t waypointId)
{
    WithOpen<CWayEditorDialog>(GetSlot(kWayEditor), [waypointId](CWayEditorDialog& ways) {
        ways.SelectWaypoint(waypointId);
    });
}

// True means that the way editor is open, not that a way is selected. When it is closed, wayId
// keeps the caller's value.
bool DialogSystem::GetSelectedWay(uint32_t& wayId) const
{
    const auto* ways = dynamic_cast<const CWayEditorDialog*>(GetSlot(kWayEditor));
    if (ways)
    {
        wayId = ways->GetSelectedWay();
    }
    return ways != nullptr;
}

void DialogSystem::PlayPendingAnimation()
{
    WithOpen<CAnimationDialog>(
        GetSlot(kAnimation), [](CAnimationDialog& animation) { animation.PlayPendingAnimation(); });
}

void DialogSystem::RefreshSelectionList()
{
    WithOpen<CObjectSetEditorDialog>(GetSlot(kObjectSetEditor), [](CObjectSetEditorDialog& sets) {
        sets.RefreshSelectionList();
    });
}

void DialogSystem::SetDSEditorMode(bool on)
{
    // Goes straight to the DS manager without looking at a slot, so the mode can change whether or
    // not the DS editor dialog is open.
    DSMANAGER().SetDSMode(on);
}
