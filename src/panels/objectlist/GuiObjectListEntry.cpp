/*
 * Drives a single table row that stands for one park object, held by id and looked up again on
 * each use. Init binds the layout's widgets and lays a hit button over the row, whose events go
 * through virtual methods to the owning list. UpdateEntry writes the name and then lets the
 * concrete row fill in its own values, while UpdateIcon runs separately and tries several picture
 * sources in turn. The list switches the selection marker through ShowSelected and HideSelected.
 */
#include "panels/objectlist/GuiObjectListEntry.h"

#include "core/ErrorImpl.h"
#include "core/LanguageImpl.h"
#include "core/StringConvert.h"
#include "gui/GuiKinds.h"
#include "gui/widgets/Button.h"
#include "gui/widgets/Picture.h"
#include "gui/widgets/Text.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "panels/GameOrdersLink.h"
#include "panels/objectlist/GuiObjectList.h"
#include "panels/objectlist/ObjectListSort.h"
#include "screens/GameIcons.h"
#include "screens/widgets/ScreenWidgets.h"

namespace {

constexpr char16_t kEntrySource[] = u"Source\\GuiObjectListEntry";

// The name of the texture the object wears, when its index names one of its textures.
WString WornTextureName(const GameObject& object)
{
    // With three textures, index 2 gives the third name, while 3 or -1 gives an empty string,
    // which UpdateIcon skips.
    const int32_t* index = object.FindVariableQuiet<int32_t>(TEXTUREINDEX);
    const auto* textures = object.FindVariableQuiet<STDvector<String>>(TEXTURELIST);
    if (!index || !textures || *index < 0 || static_cast<size_t>(*index) >= textures->size())
    {
        return WString();
    }
    return NarrowToWide((*textures)[static_cast<size_t>(*index)]);
}

} // namespace

GuiObjectListEntry::GuiObjectListEntry(std::u16string_view layerName, GuiObjectList* list)
    : GuiAppContainer(layerName), m_list(list)
{
}

// Id 0 stands for a row with no object. The result can be null, so the methods here test it before
// use.
GameObjectPtr GuiObjectListEntry::GetObject() const
{
    return objectId != 0 ? GAMEOBJECTMANAGER().FindObject(objectId) : GameObjectPtr();
}

bool GuiObjectListEntry::Init()
{
    using gui::WidgetKind;
    // The back picture and the name are essential, and Init fails without them. The icon may be
    // missing: the row still works and UpdateIcon does nothing.
    m_infoBack = screens::FindRequired<gui::Picture>(*this, u"infoback", WidgetKind::Picture);
    m_name = screens::FindRequired<gui::Text>(*this, u"name", WidgetKind::Text);
    if (!m_infoBack || !m_name)
    {
        return false;
    }
    m_infoBack->SetSizeRelative(false);
    m_name->SetSizeRelative(false);
    m_icon = screens::FindRequired<gui::Picture>(*this, u"icon", WidgetKind::Picture);
    if (m_icon)
    {
        m_icon->SetSizeRelative(false);
        // Kept before UpdateIcon first replaces the texture, so that the layout's picture and quad
        // scale can be put back later.
        m_templateIcon = m_icon->GetTexture();
        m_templateQuadX = m_icon->GetQuadScaleX();
        m_templateQuadY = m_icon->GetQuadScaleY();
    }
    // The button takes the back picture's rectangle and goes to the front, so the name and icon
    // beneath it don't take the press. Its handlers call virtual methods, so a derived row's
    // overrides take effect.
    m_hitButton = new gui::Button(this);
    m_hitButton->CopyRect(m_infoBack, true);
    BringToFront(m_hitButton);
    m_hitButton->SetSizeRelative(false);
    m_hitButton->AddHandler(gui::EventOf(gui::GuiEvent::Press), [this] { OnPressed(); });
    m_hitButton->AddHandler(gui::EventOf(gui::GuiEvent::DoubleClick),
                            [this] { OnDoubleClicked(); });
    // Runs last, so a derived row can count on the name, the icon and the hit button being set up.
    return BuildEntryWidgets();
}

void GuiObjectListEntry::UpdateEntry()
{
    const GameObjectPtr object = GetObject();
    if (!object)
    {
        ERRORLOG().At(kEntrySource, 181).Debug("Can't update empty entry!");
        return;
    }
    WString name = ObjectListName(*object);
    if (name.empty())
    {
        // A nameless object shows the language text for its record name instead.
        name = LANGUAGE().GetText(object->recordName.c_str());
    }
    if (m_name)
    {
        m_name->SetText(name, true);
    }
    UpdateFromObject(object);
}

// The marker must not be null, as it is used unchecked. Until this is called, ShowSelected and
// HideSelected do nothing.
void GuiObjectListEntry::SetSelectionMarker(gui::Picture* marker)
{
    marker->SetVisible(false);
    // The marker lies over the whole row, in front of its hit button: a press on the chosen
    // row goes through it to the row again.
    marker->SetClickable(false);
    m_selectionMarker = marker;
}

// Unlike UpdateEntry, this has no fallback to the record's text, so a nameless object gives an
// empty string.
WString GuiObjectListEntry::GetEntryName() const
{
    const GameObjectPtr object = GetObject();
    if (!object)
    {
        ERRORLOG().At(kEntrySource, 143).Console("Can't get animal entry!");
        return WString();
    }
    return ObjectListName(*object);
}

void GuiObjectListEntry::UpdateIcon()
{
    const GameObjectPtr object = GetObject();
    if (!object)
    {
        ERRORLOG().At(kEntrySource, 210).Debug("Can't update empty entry!");
        return;
    }
    if (!m_icon)
    {
        return;
    }
    WString path;
    GetObjectIconPath(path, *object, object->folderName);
    // Splits the path at its last backslash: "a\b\c" becomes folder "a\b" and name "c". A path
    // without one skips this first attempt.
    const size_t slash = path.rfind(u'\\');
    bool shown =
        slash != WString::npos && ShowIconIn(*m_icon, std::u16string_view(path).substr(0, slash),
                                             std::u16string_view(path).substr(slash + 1), u"icon");
    // Once a picture has been shown, the short circuit stops later names from replacing it. The
    // worn texture goes ahead of the record name.
    for (const WString& name : {WornTextureName(*object), object->recordName})
    {
        shown = shown || (!name.empty() && ShowIconIn(*m_icon, object->folderName, name, u"icon"));
    }
    if (!shown && !m_templateIcon)
    {
        ERRORLOG()
            .At(kEntrySource, 262)
            .Console("Icon for Objectlistentry (#) not found", object->recordName);
        return;
    }
    if (!shown)
    {
        // Rows are reused for other objects, so the layout's picture has to be restored here, or
        // the previous object's icon would stay.
        m_icon->SetTexture(m_templateIcon, m_templateQuadX, m_templateQuadY);
    }
    m_icon->SetQuadPosition(0.0f, 0.0f);
    m_icon->SetQuadSize(m_templateQuadX, m_templateQuadY, true);
}

void GuiObjectListEntry::ShowSelected(bool withFocus)
{
    // A row without a marker leaves here, before the camera step as well.
    if (!m_selectionMarker)
    {
        return;
    }
    m_selectionMarker->SetVisible(true);
    if (withFocus)
    {
        if (GameOrdersLink* orders = GameOrdersLink::Get())
        {
            orders->FollowObjectWithCamera(objectId);
        }
    }
}

void GuiObjectListEntry::HideSelected()
{
    if (m_selectionMarker && IsInitialised())
    {
        m_selectionMarker->SetVisible(false);
    }
}

void GuiObjectListEntry::OnPressed()
{
    if (m_list)
    {
        m_list->OnEntryPressed(this);
    }
}

void GuiObjectListEntry::OnDoubleClicked()
{
    if (m_list)
    {
        m_list->OnEntryDoubleClicked(this);
    }
}
