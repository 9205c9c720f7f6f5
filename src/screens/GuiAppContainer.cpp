#include "screens/GuiAppContainer.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "gui/ContainerLoad.h"
#include "gui/GuiKinds.h"
#include "gui/IGuiApplication.h"
#include "gui/Manager.h"
#include "gui/RecordValues.h"
#include "gui/StdValues.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"

namespace {

constexpr char16_t kScreenSource[] = u"Source\\GuiAppContainer";
constexpr char16_t kStyleFolder[] = u"menucontrollers";

// Entry i of a list setting, or the fallback where the list is missing or shorter.
template <typename T> T ListEntry(DataRef& record, const char* key, size_t i, const T& fallback)
{
    STDvector<T> list;
    gui::ReadRecordValue(record, key, list);
    return i < list.size() ? list[i] : fallback;
}

} // namespace

GuiAppContainer::GuiAppContainer(std::u16string_view layerName)
    : Container(gui::KindOf(gui::WidgetKind::Container), nullptr), m_layerName(layerName)
{
    const gui::StdValues& values = gui::GUISTDVALUES();
    textColor = values.textColor;
    textShadowColor = values.textShadowColor;
    startPosX = values.startPosMovingIn.x;
    startPosY = values.startPosMovingIn.y;
    shadowStrength = values.shadowStrength;
    timeMovingIn = values.timeMovingIn;
    timeMovingOut = values.timeMovingOut;
    timeTurningOnLight = values.timeTurningOnLight;
    timeTurningOffLight = values.timeTurningOffLight;
    font = values.font;
    alignmentHorizontal = values.textAlignmentHor;
    alignmentVertical = values.textAlignmentVer;
    fontSize = values.fontSize;
    itemsResizeOver = values.itemsResizeOver;
    itemsResizePressed = values.itemsResizePressed;
    itemsResizeTime = values.itemsResizeTime;
    itemsShowingTime = values.itemsShowing;
}

GuiAppContainer::GuiAppContainer(std::u16string_view layerName, float startX, float startY)
    : GuiAppContainer(layerName)
{
    startPosX = startX;
    startPosY = startY;
}

GuiAppContainer::~GuiAppContainer()
{
    const auto entry = Registry().find(std::u16string(m_layerName));
    if (entry != Registry().end() && entry->second == this)
    {
        Registry().erase(entry);
    }
    if (s_frontScreen == this)
    {
        s_frontScreen = nullptr;
    }
}

std::unordered_map<std::u16string, GuiAppContainer*>& GuiAppContainer::Registry()
{
    static std::unordered_map<std::u16string, GuiAppContainer*> screens;
    return screens;
}

GuiAppContainer* GuiAppContainer::FindScreen(std::u16string_view layerName)
{
    const auto entry = Registry().find(std::u16string(layerName));
    return entry == Registry().end() ? nullptr : entry->second;
}

void GuiAppContainer::RegisterScreen()
{
    Registry()[std::u16string(m_layerName)] = this;
}

bool GuiAppContainer::LoadLayer(bool deferred)
{
    if (IsLoaded())
    {
        return true;
    }
    m_deferred = deferred;
    RegisterScreen();
    if (deferred)
    {
        return true;
    }
    if (!ReadStyle())
    {
        ERRORLOG().At(kScreenSource, __LINE__).Console(m_layerName);
    }
    if (!m_layerName.empty())
    {
        if (!gui::LoadLayout(this, m_layerName, true))
        {
            ERRORLOG()
                .At(kScreenSource, __LINE__)
                .Debug(u"Could not load gui layer: #", m_layerName);
        }
        LANGUAGE().SelectFolder(m_layerName);
    }
    SetInitialised(Init());
    FinishLoad();
    return IsLoaded();
}

void GuiAppContainer::FinishLoad()
{
    CreateShowControllers();
    SetTextColors(textColor, textShadowColor);
    SetFont(WideToNarrow(font), fontSize);
    SetTextAlignment(alignmentHorizontal, alignmentVertical, alignmentMode);
    ApplyCustomTexts();
    Container::Update();
}

bool GuiAppContainer::EnsureLoaded()
{
    if (!IsLoaded() && m_deferred)
    {
        const bool loaded = LoadLayer(false);
        m_deferred = true;
        return loaded;
    }
    return IsLoaded();
}

void GuiAppContainer::Show()
{
    if (EnsureLoaded())
    {
        OnShow();
    }
}

void GuiAppContainer::Hide()
{
    OnHide();
}

void GuiAppContainer::OnShow()
{
    Container::Show();
    if (s_frontScreen)
    {
        gui::Manager::BringToFrontOfRoot(s_frontScreen);
    }
}

bool GuiAppContainer::FindStyleRecord(DataRef& record) const
{
    const gui::IGuiApplication* application = gui::IGuiApplication::Installed();
    const int32_t width = application ? application->GetScreenWidth() : 0;
    const int32_t height = application ? application->GetScreenHeight() : 0;
    const WString resolution =
        GetGuiRelation(ToLowerAscii(ToWString(width) + u"x" + ToWString(height)));
    return record.Set(m_layerName, WString(kStyleFolder) + u"\\" + resolution) ||
           record.Set(m_layerName, kStyleFolder);
}

bool GuiAppContainer::ReadStyle()
{
    DataRef record;
    if (m_layerName.empty() || !FindStyleRecord(record))
    {
        return true;
    }
    gui::ReadRecordValue(record, "guishadowstrength", shadowStrength);
    gui::ReadRecordTicks(record, "guitimemovingin", timeMovingIn);
    gui::ReadRecordTicks(record, "guitimemovingout", timeMovingOut);
    gui::ReadRecordTicks(record, "guitimeturningonlight", timeTurningOnLight);
    gui::ReadRecordTicks(record, "guitimeturningofflight", timeTurningOffLight);
    if (record.HasVariable<NiPoint3>("guistartposmoveingin"))
    {
        NiPoint3 start(startPosX, startPosY, 0.0f);
        gui::ReadRecordValue(record, "guistartposmoveingin", start);
        startPosX = start.x;
        startPosY = start.y;
    }
    gui::ReadRecordColor(record, "guitextcolor", textColor);
    gui::ReadRecordColor(record, "guitextshadowcolor", textShadowColor);
    gui::ReadRecordValue(record, "guifont", font);
    gui::ReadRecordValue(record, "guifontsize", fontSize);
    gui::ReadRecordValue(record, "guitextalignmenthor", alignmentHorizontal);
    gui::ReadRecordValue(record, "guitextalignmentver", alignmentVertical);
    gui::ReadRecordValue(record, "guitextalignment", alignmentMode);
    gui::ReadRecordTicks(record, "guiitemsresizetime", itemsResizeTime);
    gui::ReadRecordValue(record, "guiitemsresizover", itemsResizeOver);
    gui::ReadRecordValue(record, "guiitemsresizepressed", itemsResizePressed);
    gui::ReadRecordTicks(record, "guiitemsshowing", itemsShowingTime);
    return ReadOwnStyle(record);
}

void GuiAppContainer::CreateShowControllers()
{
    SetRelativePos(startPosX, startPosY, true);
    auto* moveIn = new gui::ControllerSetUVPosSize(this);
    moveIn->duration = static_cast<int32_t>(timeMovingIn);
    moveIn->requireTrue.push_back([this] { return IsShowing(); });
    moveIn->target = {0.0f, 0.0f, 1.0f, 1.0f};
    moveIn->AddHandler([this] { ShowImmediately(); });
    auto* moveOut = new gui::ControllerSetUVPosSize(this);
    moveOut->duration = static_cast<int32_t>(timeMovingOut);
    moveOut->requireTrue.push_back([this] { return IsHiding(); });
    moveOut->target = {startPosX, startPosY, 1.0f, 1.0f};
    moveOut->AddHandler([this] { HideImmediately(); });
    auto* lightOn = new gui::ControllerSetColor(this);
    lightOn->duration = static_cast<int32_t>(timeTurningOnLight);
    lightOn->anyTrue = {[this] { return IsShowing(); }, [this] { return IsShownAtOnce(); }};
    lightOn->target.color = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    auto* lightOff = new gui::ControllerSetColor(this);
    lightOff->duration = static_cast<int32_t>(timeTurningOffLight);
    lightOff->anyTrue = {[this] { return IsHiddenAtOnce(); }, [this] { return IsHiding(); }};
    lightOff->target.color = NiColorA(shadowStrength, shadowStrength, shadowStrength, 1.0f);
}

void GuiAppContainer::ApplyCustomTexts()
{
    DataRef record;
    if (m_layerName.empty() || !FindStyleRecord(record))
    {
        return;
    }
    STDvector<String> names;
    gui::ReadRecordValue(record, "customtext", names);
    for (size_t i = 0; i < names.size(); ++i)
    {
        const WString mode =
            NarrowToWide(ListEntry(record, "customtextalignment", i, WideToNarrow(alignmentMode)));
        const WString horizontal = NarrowToWide(
            ListEntry(record, "customtextalignmenthor", i, WideToNarrow(alignmentHorizontal)));
        const WString vertical = NarrowToWide(
            ListEntry(record, "customtextalignmentver", i, WideToNarrow(alignmentVertical)));
        const String face = ListEntry(record, "customtextfont", i, WideToNarrow(font));
        uint16_t size = ListEntry<uint16_t>(record, "customtextsize", i, 0);
        size = size == 0 ? fontSize : size;
        const NiColorA color(ListEntry(record, "customtextcolorr", i, textColor.r),
                             ListEntry(record, "customtextcolorg", i, textColor.g),
                             ListEntry(record, "customtextcolorb", i, textColor.b),
                             ListEntry(record, "customtextcolora", i, textColor.a));
        const WString name = NarrowToWide(names[i]);
        for (gui::Component* child : GetChildren())
        {
            if (child->GetName() == name && child->GetKind() == gui::KindOf(gui::WidgetKind::Text))
            {
                child->SetFont(face, size);
                child->SetTextAlignment(horizontal, vertical, mode);
                child->SetTextColors(color, textShadowColor);
                break;
            }
        }
    }
}

bool GuiAppContainer::Reload()
{
    if (!IsLoaded())
    {
        return false;
    }
    if (!ReadStyle())
    {
        ERRORLOG().At(kScreenSource, __LINE__).Console(m_layerName);
    }
    DeleteControllers();
    SetInitialised(false);
    SetInitialised(Init());
    FinishLoad();
    return IsLoaded();
}

uint8_t GuiAppContainer::GetTextAlignmentFlags() const
{
    return static_cast<uint8_t>(gui::StdValues::GetTextAlignmentFlags(
        alignmentHorizontal, alignmentVertical, alignmentMode));
}
