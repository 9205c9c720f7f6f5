/*
 * Turns the park into an in-memory IniFile and back, leaving the camera and object sections to
 * DSObjectSections and the global section to the location settings. A save collects its sections
 * first and touches the disk only in its last step. A load reads the file, has SetDSMode prepare
 * the park, drops the cameras other than the master camera, then imports section by section and
 * links the ways at the very end. Both work through m_scene, so they act on whichever scene
 * SetScene chose.
 */
#include "editor/ds/DSManager.h"

#include "core/ErrorImpl.h"
#include "core/files/IniFile.h"
#include "core/files/PathHelpers.h"
#include "core/records/DataImpl.h"
#include "editor/ds/DSLocationSettings.h"
#include "editor/ds/DSObjectSections.h"
#include "editor/ds/DSObjectTable.h"
#include "editor/ds/DSParkScene.h"
#include "objects/GameObject.h"
#include "objects/Keywords.h"

namespace {
constexpr std::u16string_view kDSSource = u"Source\\DSManager";

// A file name without an extension gets ".loc" (a dot in a folder name does not count).
WString DSLocationPath(const WString& path)
{
    return SplitPathParts(path).extension.empty() ? path + u".loc" : path;
}

bool HoldsDSWays(const IniFile& ini)
{
    for (const auto& [name, keys] : ini.GetSections())
    {
        if (keys.Find("way") || keys.Find("waypoint"))
        {
            return true;
        }
    }
    return false;
}
} // namespace

DSManager::DSManager() : m_parkScene(std::make_unique<DSParkScene>()), m_scene(m_parkScene.get()) {}

DSManager::~DSManager() = default;

void DSManager::SetScene(DSScene* scene)
{
    // m_scene does not own its target: a scene passed in must stay alive until it is replaced
    // here, while m_parkScene is kept as the fallback.
    m_scene = scene ? scene : m_parkScene.get();
}

bool DSManager::SaveDSLocation(const WString& path)
{
    IniFile ini(true);
    const float factor = DSSCALE().GetFactor();
    const float terrainSize = Scene().GetTerrainSize();
    const NiPoint3 origin = DSOBJECTTABLE().ComputeDSOrigin(m_useWorldOrigin, terrainSize);
    DSObjectSections sections(Scene(), factor, terrainSize);
    // The && chain stops at the first step that returns false, and then ini.Write is not reached
    // either.
    const bool written = DSLOCATIONSETTINGS().WriteGlobalSection(ini, factor) &&
                         sections.WriteDSCameras(ini, origin) &&
                         sections.WriteDSObjects(ini, origin);
    return written && ini.Write(DSLocationPath(path), false);
}

bool DSManager::LoadDSLocation(const WString& path)
{
    // Read before anything changes: a refused file leaves the park as it was.
    IniFile ini(true);
    const WString file = DSLocationPath(path);
    if (!ini.Read(file, false))
    {
        ERRORLOG().At(kDSSource, __LINE__).Error(u"DS location \"#\" cannot be read.", file);
        return false;
    }

    SetDSMode(true);
    const uint32_t master = Scene().GetMasterCamera();
    // The list is a copy, so removing objects inside the loop does not disturb the iteration.
    for (const GameObjectPtr& object : DSObjectsInOrder())
    {
        if (object->GetFlag(CAMERA) && object->id != master)
        {
            Scene().RemoveCamera(object->id);
            Scene().RemoveObject(object->id);
        }
    }

    const float factor = DSSCALE().GetFactor();
    DSLocationSettings& settings = DSLOCATIONSETTINGS();
    settings.Reset();
    // The terrain size is asked for after SetDSMode, which may just have made a new terrain;
    // positions are centred on that size.
    DSObjectSections sections(Scene(), factor, Scene().GetTerrainSize());
    const bool holdsWays = HoldsDSWays(ini);
    for (const auto& [name, keys] : ini.GetSections())
    {
        if (name.find("global") != String::npos)
        {
            settings.ReadGlobalSection(keys, factor);
            continue;
        }
        sections.ImportDSSection(keys, DSObjectSections::Classify(name, keys));
    }
    if (holdsWays)
    {
        sections.LinkDSWays();
    }
    return true;
}

void DSManager::SetDSMode(bool on)
{
    // The branch looks at the mode before this call: a load with the mode off makes the terrain,
    // and the next load finds it on and clears the park down to cameras.
    if (m_dsMode)
    {
        Scene().RemoveAllObjects();
        DataImpl& data = DATA();
        const WString folder(u"camera");
        const uint32_t count = data.GetRecordCount(folder);
        for (uint32_t index = 0; index < count; ++index)
        {
            Scene().CreateObject(data.GetRecordName(folder, index), folder,
                                 NiPoint3(1000.0F, 1000.0F, 1000.0F));
        }
    }
    else
    {
        Scene().CreateFlatTerrain(1, 32, 200.0F);
    }
    if (on == m_dsMode)
    {
        return;
    }
    m_dsMode = on;
    Scene().SwitchView(on);
}
