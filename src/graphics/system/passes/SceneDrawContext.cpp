/*
 * Classifies the render mode: IsSpecial tests it against a mask of bits, while the other two
 * compare the whole value.
 */
#include "graphics/system/passes/SceneDrawContext.h"

#include "graphics/system/GraphicSystemImpl.h"

bool SceneDrawContext::IsSpecial() const
{
    return (renderMode & GraphicSystemImpl::SpecialPasses) != 0;
}

bool SceneDrawContext::IsMainView() const
{
    return renderMode == GraphicSystemImpl::RenderMain;
}

bool SceneDrawContext::IsMirror() const
{
    return renderMode == GraphicSystemImpl::RenderMirror;
}
