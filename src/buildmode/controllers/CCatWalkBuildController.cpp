/*
 * Fixes the span's height once, when the stroke begins, and gives both ends of a two-point path
 * that height. A commit goes through the base class first, then equips the first post, ends the
 * stroke and places the default fence. These later steps find their objects again by id, because
 * the base commit may have removed the preview post.
 */
#include "buildmode/controllers/CCatWalkBuildController.h"

#include "ai/terrain/TerrainImpl.h"
#include "buildmode/BuildModeServices.h"
#include "buildmode/ObjectPoint.h"
#include "buildmode/rails/RailEnds.h"
#include "objects/GameObject.h"
#include "objects/GameObjectManager.h"
#include "objects/Keywords.h"
#include "objects/links/ObjectLinks.h"
#include "park/ParkServices.h"
#include "park/economy/InventoryLink.h"
#include "park/world/BuildSystemLink.h"
#include "park/world/WaterQueries.h"
#include "parkdata/AppGameObject.h"
#include "parkdata/FacilityDefaults.h"

bool CCatWalkBuildController::BeginStroke(const GameObjectPtr& buildObject)
{
    if (!CFenceBuildController::BeginStroke(buildObject))
    {
        return false;
    }
    SetCollisionTypeSource(0);
    // Taken once here, so the ground under the moving cursor has no influence on the span's
    // height.
    m_startHeight = ObjectPoint::Get(*buildObject, TRANSLATION).z;
    return true;
}

bool CCatWalkBuildController::ComputePostPoints(const GameObjectPtr& buildObject,
                                                std::vector<NiPoint3>& points,
                                                const std::vector<NiPoint3>* /*given*/)
{
    if (!buildObject || !IsSingleSpan(*buildObject))
    {
        return false;
    }
    const iPath& path = *buildObject->GetPath();
    for (uint32_t i = 0; i < 2; ++i)
    {
        const cPosition at = path.position(i);
        points.emplace_back(float(at.x), float(at.y), m_startHeight);
    }
    return true;
}

bool CCatWalkBuildController::CommitPreview(const GameObjectPtr& buildObject)
{
    if (GetJambIds().empty())
    {
        return false;
    }
    // Must be read before the base commit, which empties the jamb list.
    const uint32_t firstPost = GetJambIds().front();
    if (!CFenceBuildController::CommitPreview(buildObject))
    {
        return false;
    }
    const GameObjectPtr post = GAMEOBJECTMANAGER().FindObject(firstPost);
    const InventoryLink* inventory = PARKSERVICES().inventory;
    // The post is missing when the base class merged it into the object the stroke started on. A
    // post that already holds items is left as it is; without an inventory service it counts as
    // empty.
    if (post && (!inventory || inventory->GetItemList(firstPost).empty()))
    {
        EquipFirstPost(*post);
    }
    // A catwalk is one span: the stroke ends with it.
    EndStroke();
    AttachDefaultFence(firstPost);
    return true;
}

void CCatWalkBuildController::EquipFirstPost(GameObject& post)
{
    AppGameObject::CreateDefaultInventory(GAMEOBJECTMANAGER().FindObject(post.id));
    ResetFeeAndUpgrades(post);
}

// Goes from the post to its linked catwalk and from there along the catwalk's links to a jamb. It
// gives up quietly when the record, the tools or one of these links is missing.
void CCatWalkBuildController::AttachDefaultFence(uint32_t postId)
{
    GameObjectManager& objects = GAMEOBJECTMANAGER();
    const GameObjectPtr post = objects.FindObject(postId);
    const WString* record = post ? post->FindVariableQuiet<WString>(DEFAULTFENCE) : nullptr;
    BuildFenceToolsLink* tools = BUILDMODESERVICES().fenceTools;
    if (!record || !tools)
    {
        return;
    }
    // The post is known to exist here, since a record can only have been read from one.
    const GameObjectPtr catwalk = objects.FindObject(FindLinkedObjectWithFlag(post, CATWALK, 0));
    const auto* linked =
        catwalk ? catwalk->FindVariableQuiet<STDvector<uint32_t>>(LINKEDOBJECTS) : nullptr;
    if (!linked)
    {
        return;
    }
    for (const uint32_t id : *linked)
    {
        const GameObjectPtr jamb = objects.FindObject(id);
        if (!jamb || !jamb->GetFlag(JAMB) || jamb->GetFlag(BUILDING))
        {
            continue;
        }
        const GameObjectPtr piece = objects.FindObject(tools->PlaceDefaultFence(*record, id));
        if (piece)
        {
            const NiPoint3 at = ObjectPoint::Get(*jamb, TRANSLATION);
            float height = 0.0f;
            TERRAIN().GetHeightAndNormal(at.x, at.y, jamb->GetFlag(OBSTACLE), height, nullptr);
            const WaterQueries* water = PARKSERVICES().water;
            // Raises the piece to the water's surface: ground at 100 under water 30 deep gives
            // 130.
            height += water ? water->GetWaterDepth(at.x, at.y) : 0.0f;
            // All three points get the same height, which keeps the piece level; this comes before
            // its rail ends are refreshed.
            for (const HashKey key : {TRANSLATION, FRONTTRANSLATION, BACKTRANSLATION})
            {
                if (NiPoint3* point = piece->FindVariableQuiet<NiPoint3>(key))
                {
                    point->z = height;
                }
            }
            RefreshRailEndsByLinks(piece);
            if (BuildSystemLink* build = PARKSERVICES().build)
            {
                build->AddRailAfterPlace(piece->id);
            }
        }
        // Ends the search at the first suitable jamb, even when no piece could be placed there.
        return;
    }
}
