/*
 * Owns the paths by id; adding to a used id destroys the path that FindPath returned for it.
 */
#include "graphicobjects/paths/SplinePathManager.h"

SplinePath* SplinePathManager::FindPath(int32_t id) const
{
    const auto found = m_kPaths.find(id);
    return found == m_kPaths.end() ? nullptr : found->second.get();
}

void SplinePathManager::AddPath(int32_t id, std::unique_ptr<SplinePath> path)
{
    m_kPaths[id] = std::move(path);
}
