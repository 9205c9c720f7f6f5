/*
 * Hooks into the loading of graphic entries: Initialize registers two callbacks, and each loaded
 * entry is then adjusted in place by OnModelLoaded or OnAnimationLoaded. Entries without a root
 * are accepted; the steps that need one are left out.
 */
#include "environment/AppGraphicData.h"

#include "engine/main/properties/NiMaterialProperty.h"
#include "engine/main/scene/NiNode.h"
#include "graphicobjects/data/GraphicDataEntry.h"
#include "graphicobjects/data/InstalledGraphicData.h"

#include <cstring>

namespace {
// Hides every object named "ride"; below a hidden one nothing is searched.
void HideRideNodes(NiAVObject& object)
{
    if (object.GetName() && std::strcmp(object.GetName(), "ride") == 0)
    {
        // Culling a node hides its whole subtree, so the walk can stop here.
        object.SetAppCulled(true);
        return;
    }
    if (NiNode* node = NiDynamicCast<NiNode>(&object))
    {
        for (uint32_t i = 0; i < node->GetChildCount(); ++i)
        {
            if (NiAVObject* child = node->GetAt(i))
            {
                HideRideNodes(*child);
            }
        }
    }
}
} // namespace

void AppGraphicData::Initialize()
{
    GraphicDataLink* data = InstalledGraphicData(u"Source\\AppGraphicData", __LINE__);
    if (!data)
    {
        return;
    }
    // The callbacks hold this object's address, so it must live as long as they stay installed.
    data->SetLoadCallback(GRAPHIC_KFM,
                          [this](GraphicDataEntry& entry) { OnAnimationLoaded(entry); });
    data->SetLoadCallback(GRAPHIC_NIF, [this](GraphicDataEntry& entry) { OnModelLoaded(entry); });
}

void AppGraphicData::OnModelLoaded(GraphicDataEntry& entry)
{
    NiNode* root = entry.GetRoot();
    auto* material =
        root ? static_cast<NiMaterialProperty*>(root->GetProperty(NiProperty::MATERIAL)) : nullptr;
    if (material)
    {
        material->SetAmbientColor(NiColor(1.0f, 1.0f, 1.0f));
        // The new revision number marks the material as changed for the renderer.
        material->SetRevisionID(material->GetRevisionID() + 1);
    }
}

void AppGraphicData::OnAnimationLoaded(GraphicDataEntry& entry)
{
    NiNode* root = entry.GetRoot();
    // An entry without a root also gets "Root".
    entry.SetAccumulationRoot(root && root->FindChildByName("base") ? "base" : "Root");
    entry.CreatePathInterpolator(kJumpCode);
    // Both ends are included: 450 to 489 makes forty paths, besides the one for jumping.
    for (int32_t code = kFirstMountCode; code <= kLastMountCode; ++code)
    {
        entry.CreatePathInterpolator(code);
    }
    if (root)
    {
        HideRideNodes(*root);
    }
}
