/*
 * Owns the steps and runs them front to back over one shared context. Later steps rely on what
 * earlier ones leave in the sorter and the frame data, so the sequence of the push_back calls is
 * the draw order.
 */
#include "graphics/system/passes/ScenePassList.h"

#include "graphics/system/passes/AlphaScenePass.h"
#include "graphics/system/passes/DepthEndScenePass.h"
#include "graphics/system/passes/DrawLastScenePass.h"
#include "graphics/system/passes/GroundLayersScenePass.h"
#include "graphics/system/passes/OpaqueScenePass.h"
#include "graphics/system/passes/SelectionScenePass.h"
#include "graphics/system/passes/UnderwaterAlphaScenePass.h"
#include "graphics/system/passes/WaterScenePass.h"

ScenePassList::ScenePassList()
{
    m_kPasses.push_back(std::make_unique<OpaqueScenePass>());
    m_kPasses.push_back(std::make_unique<GroundLayersScenePass>());
    m_kPasses.push_back(std::make_unique<UnderwaterAlphaScenePass>());
    m_kPasses.push_back(std::make_unique<DepthEndScenePass>());
    m_kPasses.push_back(std::make_unique<AlphaScenePass>());
    m_kPasses.push_back(std::make_unique<SelectionScenePass>());
    m_kPasses.push_back(std::make_unique<WaterScenePass>());
    m_kPasses.push_back(std::make_unique<DrawLastScenePass>());
}

// Defined here because the header only declares ScenePass, and deleting through unique_ptr needs
// the complete type.
ScenePassList::~ScenePassList() = default;

void ScenePassList::Draw(SceneDrawContext& context) const
{
    for (const std::unique_ptr<ScenePass>& pass : m_kPasses)
    {
        // A shadow or depth draw runs the first four steps; the main view and the mirror run all
        // but DepthEndScenePass.
        if (pass->RunsIn(context))
        {
            pass->Draw(context);
        }
    }
}
