/*
 * Backs an item button that stands for a live object, a data record or both. Price, build index,
 * attractiveness and flags are looked up on the object of objectId first and on the record when no
 * such object is found. The button's look is driven by controllers whose conditions test hover,
 * press, availability and selection. The pictures and selectionOverlay must be in place before the
 * controllers are attached, because their rectangles are captured at that moment. Reset strips a
 * pooled button so that it can be filled and attached again.
 */
#include "tradescreens/items/GuiItem.h"

#include "actors/actor/ObjectEvaluations.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "economy/EcoSimImpl.h"
#include "gui/RelativeRect.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/animation/ControllerWait.h"
#include "gui/animation/WidgetTweens.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/LifeBar.h"
#include "objects/DataRef.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "park/ParkServices.h"
#include "park/economy/KontorLink.h"
#include "screens/GuiAppContainer.h"
#include "tradescreens/items/ItemTextSection.h"

#include <algorithm>
#include <vector>

namespace {

using ItemTest = gui::Condition::Test;

// The value the item's data record holds under the key: the fallback for an item with no
// object in the park.
template <typename T>
bool ItemRecordValue(const WString& recordName, const WString& folderName, const HashKey& key,
                     T& value)
{
    DataRef record(recordName, folderName);
    const T* stored = record.GetObject() ? record.GetObject()->FindVariableQuiet<T>(key) : nullptr;
    // On failure the value is left untouched, so callers set their default before the call.
    if (!stored)
    {
        return false;
    }
    value = *stored;
    return true;
}

} // namespace

GuiItem::GuiItem(int32_t sortKey) : sortKey(sortKey) {}

GameObjectPtr GuiItem::FindLiveObject() const
{
    // An empty result covers both an id of 0 and an id the manager cannot find, so callers test it
    // before use.
    return objectId != 0 ? GAMEOBJECTMANAGER().FindObject(objectId) : GameObjectPtr();
}

void GuiItem::Reset()
{
    // The controllers go before the children because their conditions can point at the overlay. An
    // empty controller list also lets AttachItemControllers build a new set on the next use.
    DeleteControllers();
    DeleteChildren();
    playsInState[2] = true;
    SetItemState(kStateNormal);
    // The pool owns the button: it leaves the grid's list as well as its parent link.
    if (gui::Container* parent = GetParent())
    {
        parent->RemoveComponent(this);
    }
    ClearParent();
    SetAutoDelete(false);
    spareText.clear();
    iconName.clear();
    recordName.clear();
    folderName.clear();
    if (extraComponent)
    {
        extraComponent->SetVisible(false);
        extraComponent->ClearParent();
    }
    selectionOverlay = nullptr;
    extraComponent = nullptr;
    objectId = 0;
    noPrice = false;
    sortKey = -1;
}

void GuiItem::SetItemState(int32_t state)
{
    m_itemState = state;
    // The low byte of the state switches the animation for button state 0 and the next byte the
    // one for button state 1: 0x0100 turns the first off and the second on.
    playsInState[0] = (state & 0xFF) != 0;
    playsInState[1] = ((state >> 8) & 0xFF) != 0;
    // Re-applying the button state starts or stops the animation at once.
    SetState(GetState());
}

void GuiItem::AttachAnimations(const gui::Component* selectionHolder, int32_t appearDelay,
                               float hoverScale, float pressScale, int32_t scaleSteps,
                               int32_t fadeBackSteps)
{
    BuildAnimations(selectionHolder, appearDelay, hoverScale, pressScale, scaleSteps, fadeBackSteps,
                    [this] { return IsAvailable(); });
}

void GuiItem::AttachItemControllers(const gui::Component* selectionHolder,
                                    const GuiAppContainer& screen)
{
    // Controllers are built once per use; a second set would compete with the first over the same
    // colours and rectangles.
    if (!GetControllers().empty())
    {
        return;
    }
    const gui::ScreenLook& look = screen.look;
    AttachAnimations(selectionHolder, look.itemsShowing, look.itemsResizeOver,
                     look.itemsResizePressed, look.itemsResizeTime, look.itemsResizeTime);
}

void GuiItem::BuildAnimations(const gui::Component* selectionHolder, int32_t appearDelay,
                              float hoverScale, float pressScale, int32_t scaleSteps,
                              int32_t fadeBackSteps, const ItemTest& available)
{
    // Without a selection holder the button gets no link and no animations at all, so it also
    // keeps an empty controller list.
    if (!selectionHolder)
    {
        return;
    }
    SetLinkedWidget(selectionHolder);
    const ItemTest ready = [this] { return m_ready; };
    const ItemTest hovered = gui::WhileWidget(this, &gui::Component::IsMouseOver);
    const ItemTest pressed = gui::WhileWidget(this, &gui::Component::IsPressed);
    const ItemTest hoveredAndPressed =
        gui::WhileWidget(this, &gui::Component::IsMouseOverAndPressed);
    const ItemTest selected = gui::WhileWidget(this, &gui::Component::MatchesLinked);

    // When the wait ends, its handler sets m_ready. That stops this wait and the tween below, and
    // unlocks the hover, press and resting tweens, which all require it.
    auto* appear = new gui::ControllerWait(this);
    appear->duration = appearDelay;
    appear->requireFalse.push_back(ready);
    appear->AddHandler([this] { m_ready = true; });

    // The target alpha is 0, so the button stays transparent until it is ready. It must be created
    // before the normal tween, which does not test for ready and would otherwise win.
    auto* fadeIn = gui::AddColorTween(this, 25, NiColorA(1.0f, 1.0f, 1.0f, 0.0f));
    fadeIn->requireFalse.push_back(ready);

    gui::AddColorTween(this, 8, gui::GUISTDVALUES().disabledColor)
        ->requireFalse.push_back(available);

    auto* pressedLook = gui::AddColorTween(this, 8, NiColorA(0.5f, 0.5f, 0.5f, 1.0f));
    pressedLook->requireTrue = {pressed, hovered, available, ready};
    // While the overlay is visible, a press does not darken the button.
    if (const gui::Component* overlay = selectionOverlay)
    {
        pressedLook->requireFalse.push_back(gui::WhileWidget(overlay, &gui::Component::IsVisible));
    }

    gui::AddColorTween(this, 8, NiColorA(1.0f, 1.0f, 1.0f, 1.0f), NiColorA(0.1f, 0.1f, 0.1f, 0.0f))
        ->requireTrue = {hovered, available, ready};

    auto* normal = gui::AddColorTween(this, fadeBackSteps, NiColorA(1.0f, 1.0f, 1.0f, 1.0f));
    normal->requireTrue.push_back(available);
    // A button still held down after the mouse has left it meets both conditions, so it returns to
    // the normal colour.
    normal->requireFalse = {hoveredAndPressed, hovered};

    // Background, first state picture and selection overlay, each with the rectangle it has now.
    std::vector<std::pair<gui::Component*, gui::RelativeRect>> pictures;
    // The rectangles are taken once, here, and every size below is derived from them. Scaling the
    // current rectangle instead would let the changes add up with each hover.
    for (gui::Component* picture : {GetSharedPicture(), GetStatePicture(0), selectionOverlay})
    {
        if (picture)
        {
            pictures.emplace_back(picture, gui::GetRelativeRect(*picture));
        }
    }
    // Creation order is the priority: selected keeps the size, then press, then hover.
    for (const auto& [picture, rect] : pictures)
    {
        gui::AddRectTween(picture, rect, 1)->requireTrue = {ready, selected};
        // Brings the picture back to its captured size once the mouse leaves; without it the last
        // hover or press size would remain.
        auto* rest = gui::AddRectTween(picture, rect, 1);
        rest->requireTrue.push_back(ready);
        rest->requireFalse = {hoveredAndPressed, hovered};
    }
    for (const auto& [picture, rect] : pictures)
    {
        // The size tweens do not ask for availability, so an unavailable button still reacts in
        // size while it keeps the disabled colour.
        gui::AddRectTween(picture, gui::ScaleAboutCentre(rect, pressScale), scaleSteps)
            ->requireTrue = {pressed, hovered, ready};
    }
    for (const auto& [picture, rect] : pictures)
    {
        gui::AddRectTween(picture, gui::ScaleAboutCentre(rect, hoverScale), scaleSteps)
            ->requireTrue = {hovered, ready};
    }
    RefreshLayout();
}

bool GuiItem::IsUnique() const
{
    // Reads the record even when a live object exists, unlike GetFlag, which asks the object
    // first.
    DataRef record(recordName, folderName);
    return record.GetObject() && record.GetObject()->GetFlag(HashKeyCache::LookupOrAdd("unique"));
}

WString GuiItem::GetTextIn(std::u16string_view section) const
{
    ItemTextSection scope(section);
    return LANGUAGE().GetText(recordName.c_str());
}

WString GuiItem::GetDisplayName() const
{
    return GetTextIn(folderName);
}

WString GuiItem::GetDescription() const
{
    LanguageImpl& language = LANGUAGE();
    ItemTextSection scope(folderName);
    DataRef record(recordName, folderName);
    const auto* stages = record.GetObject()
                             ? record.GetObject()->FindVariableQuiet<STDvector<String>>(
                                   HashKeyCache::LookupOrAdd("stagelist"))
                             : nullptr;
    if (!stages)
    {
        return language.GetTextEntry(recordName.c_str()).description;
    }
    // An empty stage list gives no text at all, not even the item's own description, whereas an
    // item without the list shows its description alone.
    if (stages->empty())
    {
        return {};
    }
    WString text;
    {
        // The inner scopes switch the text section only for their own block. The folder's section
        // has to be in force again for the description looked up at the end.
        ItemTextSection global(u"global");
        text = language.GetText(u"fit_in_showthemes");
    }
    {
        ItemTextSection stage(u"stage");
        // Two stages and a description give the heading, one line for each stage, a blank line and
        // then the description.
        for (const String& name : *stages)
        {
            text += u"\n";
            text += language.GetText(NarrowToWide(name).c_str());
        }
    }
    const WString& description = language.GetTextEntry(recordName.c_str()).description;
    if (!description.empty())
    {
        text += u"\n\n";
        text += description;
    }
    return text;
}

int32_t GuiItem::GetPrice() const
{
    if (noPrice)
    {
        return 0;
    }
    // An item in the park is worth its own sell value; without a live object the price of its
    // record applies.
    if (const GameObjectPtr object = FindLiveObject())
    {
        return EcoSimImpl::GetSellValue(*object);
    }
    return PARKSERVICES().kontor->GetItemPrice(recordName, folderName);
}

WString GuiItem::GetPriceText() const
{
    return ToWString(GetPrice());
}

bool GuiItem::GetBuildIndex(uint32_t& index) const
{
    // Zeroed first, so a failed lookup leaves 0. A live object that lacks the variable does not
    // end the search; the record is still asked.
    index = 0;
    if (const GameObjectPtr object = FindLiveObject())
    {
        if (const auto* value = object->FindVariableQuiet<uint32_t>(BUILDINDEX))
        {
            index = *value;
            return true;
        }
    }
    return ItemRecordValue(recordName, folderName, BUILDINDEX, index);
}

bool GuiItem::GetAttractiveness(float& value) const
{
    value = 0.0f;
    if (const GameObjectPtr object = FindLiveObject())
    {
        value = ::GetAttractiveness(object);
        if (object->GetFlag(STAFF))
        {
            const auto* skills = object->FindVariableQuiet<STDvector<float>>(SKILLPROGRESSLIST);
            if (!skills || skills->size() <= 1)
            {
                return false;
            }
            // For staff the rating is the number of finished skills, those at exactly 1.0:
            // progress values of 1.0, 0.5 and 1.0 give 2.
            value = static_cast<float>(std::count(skills->begin(), skills->end(), 1.0f));
        }
        return true;
    }
    return ItemRecordValue(recordName, folderName, ATTRACTIVENESS, value);
}

WString GuiItem::GetAttractivenessText() const
{
    float value = 0.0f;
    // Returns an empty text rather than "0" when there is no rating, so the two cases can be told
    // apart.
    return GetAttractiveness(value) ? ToWString(value) : WString();
}

void GuiItem::UpdateAttractivenessBar()
{
    if (!attractivenessBar)
    {
        return;
    }
    float value = 0.0f;
    GetAttractiveness(value);
    // NaN and negative values leave the bar empty.
    const float fill = value * 0.2f;
    // Five points fill the bar: a rating of 3 gives 0.6, and 7 gives 1.4, which is cut to 1.
    attractivenessBar->SetValue(fill > 0.0f ? std::min(fill, 1.0f) : 0.0f, true);
}

bool GuiItem::GetFlag(std::string_view name) const
{
    const HashKey key = HashKeyCache::LookupOrAdd(name);
    if (const GameObjectPtr object = FindLiveObject())
    {
        // The live object's answer is final: a flag it does not have set is not looked up in the
        // record.
        return object->GetFlag(key);
    }
    DataRef record(recordName, folderName);
    return record.GetObject() && record.GetObject()->GetFlag(key);
}
