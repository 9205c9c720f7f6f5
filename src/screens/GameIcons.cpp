#include "screens/GameIcons.h"

#include "core/ErrorImpl.h"
#include "core/StringConvert.h"
#include "core/files/FileAccess.h"
#include "graphics/gui/GuiGraphics.h"
#include "graphics/textures/TextureManager.h"
#include "gui/Container.h"
#include "gui/ContainerLoad.h"
#include "gui/GuiKinds.h"
#include "gui/IGuiApplication.h"
#include "gui/widgets/Picture.h"
#include "objects/DataRef.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"
#include "objects/variables/HashKeyCache.h"
#include "platform/win32/RelativePath.h"

#include <memory>
#include <unordered_map>

namespace {

constexpr char16_t kIconSource[] = u"Source\\GuiGlobals";

struct IconTables
{
    std::unique_ptr<gui::Container> sizeLayer;
    std::unordered_map<std::u16string, gui::Picture*> types;
};

IconTables& Icons()
{
    static IconTables tables;
    return tables;
}

const WStringList& IconRoots()
{
    static const WStringList none;
    const gui::IGuiApplication* application = gui::IGuiApplication::Installed();
    return application ? application->GetCastFolders() : none;
}

// Folder and name must stay below the icon folder; anything else is logged and refused.
bool IsIconPathSafe(std::u16string_view folder, std::u16string_view name)
{
    if (StaysBelowRoot(folder) && StaysBelowRoot(name))
    {
        return true;
    }
    ERRORLOG()
        .At(kIconSource, __LINE__)
        .Debug(u"icon path #\\# leaves the icon folder!", WString(folder), WString(name));
    return false;
}

WString IconBasePath(const WString& root, std::u16string_view folder, std::u16string_view name)
{
    return root + u"\\menu\\icon\\" + WString(folder) + u"\\" + WString(name);
}

bool HasBackslash(std::u16string_view text)
{
    return text.find(u'\\') != std::u16string_view::npos;
}

// The icon path of an "iconname": the folder goes in front of a bare name.
void IconNamePath(WString& path, const String& iconName, std::u16string_view folder)
{
    const WString name = NarrowToWide(iconName);
    if (!IsIconPathSafe(u"", name))
    {
        path.clear();
        return;
    }
    path = HasBackslash(name) ? name : WString(folder) + u"\\" + name;
}

// The icon path of an "import" when its icon exists; path stays otherwise.
void ImportIconPath(WString& path, const String& import, std::u16string_view folder)
{
    const WString value = NarrowToWide(import);
    const size_t split = value.rfind(u'\\');
    if (split == WString::npos)
    {
        if (IconFileExists(folder, value))
        {
            path = WString(folder) + u"\\" + value;
        }
    }
    else if (IconFileExists(std::u16string_view(value).substr(0, split),
                            std::u16string_view(value).substr(split + 1)))
    {
        path = value;
    }
}

} // namespace

bool InitGameIcons()
{
    IconTables& tables = Icons();
    if (!tables.sizeLayer)
    {
        tables.sizeLayer = std::make_unique<gui::Container>(nullptr);
    }
    gui::LoadLayout(tables.sizeLayer.get(), u"iconsize", false);
    tables.types.clear();
    const int32_t pictureKind = gui::KindOf(gui::WidgetKind::Picture);
    for (gui::Component* child : tables.sizeLayer->GetChildren())
    {
        if (child->GetKind() == pictureKind)
        {
            tables.types[std::u16string(child->GetName())] = static_cast<gui::Picture*>(child);
        }
        else
        {
            ERRORLOG().At(kIconSource, __LINE__).Debug("only pictures allowed in iconsize layer!");
        }
    }
    return true;
}

void ReleaseGameIcons()
{
    Icons().types.clear();
    Icons().sizeLayer.reset();
}

bool IconFileExists(std::u16string_view folder, std::u16string_view name)
{
    if (!IsIconPathSafe(folder, name))
    {
        return false;
    }
    for (const WString& root : IconRoots())
    {
        const WString base = IconBasePath(root, folder, name);
        if (IsReadableFile(base + u".png") || IsReadableFile(base + u".tga"))
        {
            return true;
        }
    }
    return false;
}

GuiTexture* FindIconTexture(std::u16string_view folder, std::u16string_view name,
                            std::u16string_view type, float& fractionX, float& fractionY)
{
    const auto found = Icons().types.find(std::u16string(type));
    if (found == Icons().types.end())
    {
        ERRORLOG().At(kIconSource, __LINE__).Debug(u"icon type # not defined!", WString(type));
        return nullptr;
    }
    fractionX = found->second->GetQuadScaleX();
    fractionY = found->second->GetQuadScaleY();
    TextureManager* textures = GUIGRAPHICS().textures;
    if (!textures || !IsIconPathSafe(folder, name))
    {
        return nullptr;
    }
    for (const WString& root : IconRoots())
    {
        const WString base = IconBasePath(root, folder, name);
        for (const char16_t* extension : {u".png", u".tga"})
        {
            if (GuiTexture* texture = textures->FindOrLoadTexture(base + extension))
            {
                return texture;
            }
        }
    }
    return nullptr;
}

bool ShowIconIn(gui::Picture& picture, std::u16string_view folder, std::u16string_view name,
                std::u16string_view type)
{
    float fractionX = 1.0f;
    float fractionY = 1.0f;
    GuiTexture* texture = FindIconTexture(folder, name, type, fractionX, fractionY);
    if (!texture)
    {
        return false;
    }
    picture.AdoptTexture(texture, fractionX, fractionY);
    return true;
}

gui::Picture* CreatePictureAt(gui::Picture* picture, std::u16string_view name,
                              std::u16string_view folder, const gui::Component* placeholder,
                              gui::Container* screen, std::u16string_view type)
{
    float fractionX = 1.0f;
    float fractionY = 1.0f;
    GuiTexture* texture = FindIconTexture(folder, name, type, fractionX, fractionY);
    if (!texture)
    {
        return nullptr;
    }
    if (!picture)
    {
        picture = new gui::Picture(screen);
    }
    if (placeholder)
    {
        picture->CopyRect(placeholder, false);
    }
    // The look-up gave a reference: the picture keeps it and gives it back.
    picture->AdoptTexture(texture, fractionX, fractionY);
    picture->RefreshLayout();
    return picture;
}

void GetObjectIconPath(WString& path, const GameObject& object, std::u16string_view folder)
{
    if (const String* iconName =
            object.FindVariableQuiet<String>(HashKeyCache::LookupOrAdd("iconname")))
    {
        IconNamePath(path, *iconName, folder);
    }
    else if (IconFileExists(folder, object.recordName))
    {
        path = WString(folder) + u"\\" + object.recordName;
    }
    else if (const String* import = object.FindVariableQuiet<String>(IMPORT))
    {
        ImportIconPath(path, *import, folder);
    }
}

void GetRecordIconPath(WString& path, DataRef& record, std::u16string_view folder)
{
    bool found = false;
    if (record.HasVariable<String>("iconname"))
    {
        IconNamePath(path, record.Get<String>("iconname", found, String()), folder);
        return;
    }
    // A record with its own icon shows it; otherwise its import's icon, when it has one.
    const WString& dataFolder = record.GetFolderName();
    const WString& name = record.GetRecordName();
    if (IconFileExists(dataFolder, name))
    {
        path = dataFolder + u"\\" + name;
    }
    else if (record.HasVariable<String>("import"))
    {
        ImportIconPath(path, record.Get<String>("import", found, String()), folder);
    }
}
