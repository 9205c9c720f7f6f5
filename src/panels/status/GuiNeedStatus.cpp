/*
 * Shows the name, icon and bar of the need that is being served right now. StartWatching loads the
 * window and starts a timer; each tick runs UpdateTarget, which looks first at the avatar, then at
 * a healing shaman, and either sets a need, keeps the last one or hides the window. SetNeed stores
 * the object and need code that UpdateBar reads on later ticks. The icons are looked up once in
 * Init and kept by need code, so a tick does no search through item records.
 */
#include "panels/status/GuiNeedStatus.h"

#include "ai/codes/NeedCodes.h"
#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/records/DataImpl.h"
#include "gui/widgets/LifeBar.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/AnimCode.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/NeedCode.h"
#include "panels/PanelBars.h"
#include "panels/status/NeedTexts.h"
#include "park/ActorActions.h"
#include "park/ParkServices.h"
#include "park/online/LocationStatesLink.h"
#include "park/online/UserManagerLink.h"
#include "screens/GameIcons.h"
#include "screens/GuiGlobals.h"
#include "screens/ScreenSingleton.h"
#include "screens/widgets/ScreenWidgets.h"

#include <algorithm>

namespace {

constexpr char16_t kNeedStatusSource[] = u"Source\\GuiNeedStatus";

// The avatar's training animation, which the animation codes do not name.
constexpr int32_t kAnimTrain = 426;

bool IsAvatarServing(int32_t animCode)
{
    return animCode == ANIM_FEED || animCode == kAnimTrain || animCode == ANIM_PRAISE ||
           animCode == ANIM_LOWPRAISE || animCode == ANIM_HIGHPRAISE;
}

// The needs fed by hand: drinking and the foods.
bool IsFedNeed(int32_t code)
{
    // Both ends of the ranges count: 32 is a fed need, 33 to 35 are not, 36 and 37 are again.
    return (code >= 16 && code <= 32) || code == 36 || code == 37 || (code >= 54 && code <= 68);
}

bool IsTrickNeed(int32_t code)
{
    // The gaps are excluded: 260 and 265 are tricks, 261 to 264 are not.
    return (code >= 250 && code <= 260) || (code >= 265 && code <= 267) ||
           (code >= 271 && code <= 274);
}

// The item folder whose records offer the need; empty for needs no item serves.
const char16_t* ItemFolderOfNeed(int32_t code)
{
    // This range is narrower than that of IsFedNeed. Codes 29, 31 and 32, for example, count as
    // fed but have no folder here, so their icon can come only from the "need" folder.
    if ((code >= 16 && code <= 28) || code == 30)
    {
        return u"item\\food";
    }
    if (IsTrickNeed(code))
    {
        return u"item\\train";
    }
    if (code >= 200 && code <= 205)
    {
        return u"item\\care";
    }
    return nullptr;
}

int32_t AnimationOf(const GameObject& object)
{
    const AnimCode* animation = object.FindVariableQuiet<AnimCode>(ANIMATION);
    return animation ? static_cast<int32_t>(*animation) : 0;
}

GameObjectPtr InteractorOf(const GameObject& object)
{
    const ActorActions* actors = PARKSERVICES().actors;
    return actors ? actors->GetInteractor(object) : GameObjectPtr();
}

} // namespace

GuiNeedStatus& GUINEEDSTATUS()
{
    return ScreenSingleton<GuiNeedStatus>();
}

GuiNeedStatus::GuiNeedStatus() : GuiAppContainer(u"needstatus", 1.5f, 0.0f) {}

int32_t GuiNeedStatus::NeedOfAnimation(int32_t animCode)
{
    // Saves and peers may carry any code; only the table's own map to a need.
    if (animCode < 0 || static_cast<size_t>(animCode) >= NeedCodes::AnimNeed.size())
    {
        return NEED_NONE;
    }
    return NeedCodes::AnimNeed[static_cast<size_t>(animCode)];
}

bool GuiNeedStatus::Init()
{
    m_needName = screens::FindRequired<gui::Text>(*this, u"needname", gui::WidgetKind::Text);
    if (!m_needName)
    {
        return false;
    }
    m_needName->SetTextColors(look.textColor, look.textShadowColor);
    auto* green = screens::FindRequired<gui::Picture>(*this, u"bargreen", gui::WidgetKind::Picture);
    if (!green || !screens::FindRequired<gui::Picture>(*this, u"barred", gui::WidgetKind::Picture))
    {
        return false;
    }
    m_bar = CreateLifeBarAt(this, true, false, green, u"barred");
    m_item = screens::FindRequired<gui::Picture>(*this, u"item", gui::WidgetKind::Picture);
    if (!m_bar || !m_item ||
        !screens::FindRequired<gui::Picture>(*this, u"needstatusback", gui::WidgetKind::Picture))
    {
        return false;
    }
    // The layout's own picture is saved before SetNeed first replaces it, so that it can return
    // for needs without an icon.
    m_layoutIcon = {m_item->GetTexture(), m_item->GetQuadScaleX(), m_item->GetQuadScaleY()};
    m_icons.clear();
    for (int32_t code = 0; code < NeedCodes::kCount; ++code)
    {
        IconPath icon;
        // Codes without an icon get no entry in the map, which is how SetNeed recognises them.
        if (FindNeedIcon(code, icon))
        {
            m_icons[code] = icon;
        }
    }
    return true;
}

bool GuiNeedStatus::FindNeedIcon(int32_t needCode, IconPath& icon) const
{
    // A negative code becomes a very large number in the cast and fails the size test, so it needs
    // no check of its own.
    if (static_cast<size_t>(needCode) >= NeedCodes::Name.size() ||
        NeedCodes::Name[static_cast<size_t>(needCode)].empty())
    {
        return false;
    }
    const String& keyword = NeedCodes::Name[static_cast<size_t>(needCode)];
    const WString name = NarrowToWide(keyword);
    if (IconFileExists(u"need", name))
    {
        icon = {u"need", name};
        return true;
    }
    const char16_t* folder = ItemFolderOfNeed(needCode);
    if (!folder)
    {
        return false;
    }
    const WString folderName(folder);
    // An item serves the need if its record has a float variable named "offer" plus the need's
    // keyword; a keyword "hay" would be searched as "offerhay".
    const String offerKey = String("offer") + keyword;
    DataImpl& data = DATA();
    const uint32_t count = data.GetRecordCount(folderName);
    for (uint32_t i = 0; i < count; ++i)
    {
        const WString record = data.GetRecordName(folderName, i);
        const DataRef item(record, folderName);
        if (!item.HasVariable<float>(offerKey))
        {
            continue;
        }
        // A record that serves the need but has no icon file does not end the search; the first
        // record with both wins.
        if (IconFileExists(folderName, record))
        {
            icon = {folderName, record};
            return true;
        }
    }
    return false;
}

void GuiNeedStatus::OnHide()
{
    // Letting go of the object means a hidden window holds no reference to it. Clearing the
    // reported codes lets a missing icon be logged once more the next time the window is used.
    m_object = GameObjectPtr();
    m_reportedMissing.clear();
    GuiAppContainer::OnHide();
}

void GuiNeedStatus::StartWatching()
{
    if (LoadLayer(false))
    {
        m_update.Start(std::make_unique<MethodEventCallback<GuiNeedStatus>>(
                           this, &GuiNeedStatus::UpdateValueTimed),
                       ShownTimer::TicksIn(0.1f), 1);
    }
}

void GuiNeedStatus::StopWatching()
{
    // The timer stops before the window hides, since a further tick could show it again while the
    // avatar is still serving.
    m_update.Stop();
    Hide();
}

bool GuiNeedStatus::UpdateValueTimed(const EventData& /*event*/)
{
    if (!IsInitialised())
    {
        return false;
    }
    UpdateTarget();
    // UpdateTarget may just have hidden the window or dropped the object, so both are tested after
    // it. This call also keeps the bar moving in the rooms where the target stays as it was.
    if (IsVisible() && IsShown() && !IsHiding() && m_object)
    {
        UpdateBar();
    }
    return false;
}

void GuiNeedStatus::ShowUnlessShown()
{
    if (!IsShown())
    {
        Show();
    }
}

bool GuiNeedStatus::ShowAvatarTarget()
{
    const UserManagerLink* users = PARKSERVICES().users;
    const GameObjectPtr avatar = users ? users->GetAvatar() : GameObjectPtr();
    if (!avatar || !IsAvatarServing(AnimationOf(*avatar)))
    {
        return false;
    }
    const GameObjectPtr target = InteractorOf(*avatar);
    if (!target)
    {
        return false;
    }
    // The need comes from what the target is doing, not from the avatar's animation, which only
    // tells that the avatar is serving at all.
    const int32_t need = NeedOfAnimation(AnimationOf(*target));
    if (IsFedNeed(need))
    {
        // Only what the avatar itself hands the animal.
        const GameObjectPtr feeder = InteractorOf(*target);
        // The target must in turn be interacting with this avatar. If the avatar has id 7 but the
        // animal's partner has id 9, it is being fed by something else and the window does not
        // switch to it.
        if (!feeder || feeder->id != avatar->id)
        {
            return false;
        }
    }
    else if (need != NEED_SYMPATHY)
    {
        return false;
    }
    // The need is set before the window is shown, so it does not open with the previous name and
    // icon.
    SetNeed(need, target);
    ShowUnlessShown();
    return true;
}

bool GuiNeedStatus::ShowShamanPatient()
{
    STDvector<uint32_t> shamans;
    GAMEOBJECTMANAGER().CollectObjectIdsByName(shamans, u"npc", u"shaman");
    for (const uint32_t id : shamans)
    {
        const GameObjectPtr shaman = GAMEOBJECTMANAGER().FindObject(id);
        if (!shaman)
        {
            continue;
        }
        const GameObjectPtr patient = InteractorOf(*shaman);
        // The first shaman found both healing and with a partner decides; the others are not
        // looked at. An id whose object no longer exists was skipped above.
        if (patient && AnimationOf(*shaman) == ANIM_HEAL)
        {
            SetNeed(NEED_CURE, patient);
            ShowUnlessShown();
            return true;
        }
    }
    return false;
}

void GuiNeedStatus::UpdateTarget()
{
    if (ShowAvatarTarget())
    {
        return;
    }
    const LocationStatesLink* states = PARKSERVICES().locationStates;
    const String state = states ? states->GetCurrentStateName() : String();
    // The order sets the priority: a shaman's patient counts only when the avatar serves no one
    // itself, and only outdoors.
    if (state == "outdoor" && ShowShamanPatient())
    {
        return;
    }
    // In the rooms the window keeps what it showed last.
    if (state == "medicroom" || state == "stabling" || state == "training")
    {
        return;
    }
    if (IsShown())
    {
        Hide();
    }
}

void GuiNeedStatus::SetNeed(int32_t needCode, GameObjectPtr object)
{
    if (!IsInitialised())
    {
        return;
    }
    m_object = std::move(object);
    m_needCode = needCode;
    const auto found = m_icons.find(needCode);
    const bool shown = found != m_icons.end() &&
                       ShowIconIn(*m_item, found->second.folder, found->second.name, u"icon");
    // This method runs on each tick while a need is served. The insert succeeds only the first
    // time for a code, so a missing icon gives one log entry instead of one every tick.
    if (found == m_icons.end() && m_reportedMissing.insert(needCode).second)
    {
        ERRORLOG().At(kNeedStatusSource, __LINE__).Console("Need Picture not found");
    }
    // This covers a need without an icon as well as an icon that could not be shown. Comparing the
    // textures first avoids setting the same picture again on every tick.
    if (!shown && m_layoutIcon.texture != m_item->GetTexture())
    {
        m_item->SetTexture(m_layoutIcon.texture, m_layoutIcon.sizeX, m_layoutIcon.sizeY);
    }
    m_needName->SetText(NeedLabel(needCode), true);
    UpdateBar();
}

void GuiNeedStatus::UpdateBar()
{
    if (!m_object || !IsInitialised())
    {
        return;
    }
    const float* value = m_object->FindVariableQuiet<float>(NeedVariableKey(m_needCode));
    // An object without this need's variable gets the window marked, and the bar keeps its last
    // value. The mark goes away on the next update that finds a value.
    if (!value)
    {
        SetMarked();
        return;
    }
    SetColor(1.0f, 1.0f, 1.0f, 1.0f, true);
    SetBarValue(m_bar, *value);
    ClearMarked();
}
