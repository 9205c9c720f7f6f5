/*
 * Gives a screen its life cycle: registration by layer name, loading of style and layout, the show
 * and hide animations, and reloading. Show goes through EnsureLoaded, which runs a postponed
 * LoadLayer, and then through OnShow. LoadLayer and Reload both read the style, run Init and end
 * in FinishLoad, which applies the look to the widgets that exist by then. The registry and the
 * front screen are shared by all screens and hold plain pointers, which the destructor clears.
 */
#include "screens/GuiAppContainer.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "core/files/FolderRelations.h"
#include "gui/ContainerLoad.h"
#include "gui/GuiKinds.h"
#include "gui/IGuiApplication.h"
#include "gui/Manager.h"
#include "gui/animation/ControllerSetColor.h"
#include "gui/animation/ControllerSetUVPosSize.h"
#include "gui/style/RecordValues.h"
#include "gui/style/StdValues.h"
#include "gui/widgets/Text.h"
#include "objects/DataRef.h"

namespace {

constexpr char16_t kScreenSource[] = u"Source\\GuiAppContainer";
constexpr char16_t kStyleFolder[] = u"menucontrollers";

// Entry i of a list setting, or the fallback where the list is missing or shorter.
template <typename T> T ListEntry(DataRef& record, const char* key, size_t i, const T& fallback)
{
    // The list is read afresh for each entry, so the lists of one record may differ in length
    // without harm.
    STDvector<T> list;
    gui::ReadRecordValue(record, key, list);
    return i < list.size() ? list[i] : fallback;
}

} // namespace

GuiAppContainer::GuiAppContainer(std::u16string_view layerName)
    : Container(gui::KindOf(gui::WidgetKind::Container), nullptr), look(gui::GUISTDVALUES()),
      m_layerName(layerName)
{
    // The look is this screen's own copy, so clearing the mode leaves the shared defaults as they
    // were.
    look.textAlignment.clear();
}

GuiAppContainer::GuiAppContainer(std::u16string_view layerName, float startX, float startY)
    : GuiAppContainer(layerName)
{
    look.startPosMovingIn.x = startX;
    look.startPosMovingIn.y = startY;
}

GuiAppContainer::~GuiAppContainer()
{
    // A later screen with the same layer name replaces this one in the registry, so the entry is
    // erased only while it still points here. Erasing by name alone would drop the newer screen.
    const auto entry = Registry().find(std::u16string(m_layerName));
    if (entry != Registry().end() && entry->second == this)
    {
        Registry().erase(entry);
    }
    // OnShow of other screens uses this pointer, which would otherwise dangle.
    if (s_frontScreen == this)
    {
        s_frontScreen = nullptr;
    }
}

std::unordered_map<std::u16string, GuiAppContainer*>& GuiAppContainer::Registry()
{
    // Built on first use, so the map exists whichever screen registers first.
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
    gui::Manager* manager = gui::Manager::Find();
    if (manager && !m_layerName.empty())
    {
        manager->NoteLayout(m_layerName);
    }
}

bool GuiAppContainer::LoadLayer(bool deferred)
{
    // A loaded screen returns before m_deferred is touched, so a repeated call changes nothing.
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
    // A failed style is logged and loading goes on with the look as it stands. A missing record
    // does not count as a failure, as ReadStyle answers true for it.
    if (!ReadStyle())
    {
        ERRORLOG().At(kScreenSource, __LINE__).Console(m_layerName);
    }
    if (!m_layerName.empty())
    {
        // A layout that cannot be read is logged too, but does not stop the load: the result rests
        // on Init alone.
        if (!gui::LoadLayout(this, m_layerName, true))
        {
            ERRORLOG()
                .At(kScreenSource, __LINE__)
                .Debug(u"Could not load gui layer: #", m_layerName);
        }
        LANGUAGE().SelectFolder(m_layerName);
    }
    // What Init returns becomes the loaded state. After a false, IsLoaded stays false and a
    // deferred screen tries again at its next Show.
    SetInitialised(Init());
    FinishLoad();
    return IsLoaded();
}

void GuiAppContainer::FinishLoad()
{
    // The order matters: the look of the whole screen is set first and the custom texts after it,
    // so that their own fonts, colours and alignments have the last word.
    CreateShowControllers();
    SetTextColors(look.textColor, look.textShadowColor);
    SetFont(WideToNarrow(look.font), look.fontSize);
    SetTextAlignment(look.textAlignmentHor, look.textAlignmentVer, look.textAlignment);
    ApplyCustomTexts();
    Container::Update();
}

bool GuiAppContainer::EnsureLoaded()
{
    if (!IsLoaded() && m_deferred)
    {
        const bool loaded = LoadLayer(false);
        // LoadLayer(false) has just cleared the flag. It is put back so that IsDeferred keeps
        // telling how the screen was set up.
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
    // The screen just shown could cover the front screen, so that one is raised again after every
    // showing.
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
    // A width of 1024 and a height of 768 give "1024x768", which GetGuiRelation maps to the folder
    // name; without an application the text is "0x0".
    const WString resolution =
        GetGuiRelation(ToLowerAscii(ToWString(width) + u"x" + ToWString(height)));
    return record.Set(m_layerName, WString(kStyleFolder) + u"\\" + resolution) ||
           record.Set(m_layerName, kStyleFolder);
}

bool GuiAppContainer::ReadStyle()
{
    DataRef record;
    // No layer name or no record is a normal case: the look keeps its values and ReadOwnStyle is
    // not called.
    if (m_layerName.empty() || !FindStyleRecord(record))
    {
        return true;
    }
    // The common look comes first, so an override of ReadOwnStyle can already build on it.
    look.Read(record);
    return ReadOwnStyle(record);
}

void GuiAppContainer::CreateShowControllers()
{
    const NiPoint3& start = look.startPosMovingIn;
    // The screen waits at its starting place, from which the first move in sets out. The
    // controllers below capture this and therefore must not outlive the screen.
    SetRelativePos(start.x, start.y, true);
    auto* moveIn = new gui::ControllerSetUVPosSize(this);
    moveIn->duration = look.timeMovingIn;
    moveIn->requireTrue.push_back([this] { return IsShowing(); });
    moveIn->target = {0.0f, 0.0f, 1.0f, 1.0f};
    moveIn->AddHandler([this] { ShowImmediately(); });
    auto* moveOut = new gui::ControllerSetUVPosSize(this);
    moveOut->duration = look.timeMovingOut;
    moveOut->requireTrue.push_back([this] { return IsHiding(); });
    moveOut->target = {start.x, start.y, 1.0f, 1.0f};
    moveOut->AddHandler([this] { HideImmediately(); });
    auto* lightOn = new gui::ControllerSetColor(this);
    lightOn->duration = look.timeTurningOnLight;
    // The light follows both the animated and the immediate change, while the two moves above run
    // only for the animated one.
    lightOn->anyTrue = {[this] { return IsShowing(); }, [this] { return IsShownAtOnce(); }};
    lightOn->target.color = NiColorA(1.0f, 1.0f, 1.0f, 1.0f);
    auto* lightOff = new gui::ControllerSetColor(this);
    lightOff->duration = look.timeTurningOffLight;
    lightOff->anyTrue = {[this] { return IsHiddenAtOnce(); }, [this] { return IsHiding(); }};
    // The strength is used directly as the brightness: 0.4 aims at the colour 0.4, 0.4, 0.4 with
    // full alpha, so a smaller value means a darker screen.
    const float dim = look.shadowStrength;
    lightOff->target.color = NiColorA(dim, dim, dim, 1.0f);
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
    // The lists run in parallel, entry i of each belonging to name i. With three names and two
    // fonts, the third text takes the look's font.
    for (size_t i = 0; i < names.size(); ++i)
    {
        const WString mode = NarrowToWide(
            ListEntry(record, "customtextalignment", i, WideToNarrow(look.textAlignment)));
        const WString horizontal = NarrowToWide(
            ListEntry(record, "customtextalignmenthor", i, WideToNarrow(look.textAlignmentHor)));
        const WString vertical = NarrowToWide(
            ListEntry(record, "customtextalignmentver", i, WideToNarrow(look.textAlignmentVer)));
        const String face = ListEntry(record, "customtextfont", i, WideToNarrow(look.font));
        uint16_t size = ListEntry<uint16_t>(record, "customtextsize", i, 0);
        // A size of 0 means none given, whether the list is too short or holds a 0.
        size = size == 0 ? look.fontSize : size;
        const NiColorA& text = look.textColor;
        const NiColorA color(ListEntry(record, "customtextcolorr", i, text.r),
                             ListEntry(record, "customtextcolorg", i, text.g),
                             ListEntry(record, "customtextcolorb", i, text.b),
                             ListEntry(record, "customtextcolora", i, text.a));
        const WString name = NarrowToWide(names[i]);
        for (gui::Component* child : GetChildren())
        {
            // Both name and kind must match, and only direct children are searched; the first
            // match ends the search.
            if (child->GetName() == name && child->GetKind() == gui::KindOf(gui::WidgetKind::Text))
            {
                child->SetFont(face, size);
                child->SetTextAlignment(horizontal, vertical, mode);
                child->SetTextColors(color, look.textShadowColor);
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
    // FinishLoad creates the show controllers again, so the old ones must go first or each
    // animation would run twice. The layout itself is not read again.
    DeleteControllers();
    SetInitialised(false);
    SetInitialised(Init());
    FinishLoad();
    return IsLoaded();
}

uint8_t GuiAppContainer::GetTextAlignmentFlags() const
{
    return static_cast<uint8_t>(gui::StdValues::GetTextAlignmentFlags(
        look.textAlignmentHor, look.textAlignmentVer, look.textAlignment));
}
