#pragma once
// The spline paths by id that NIF graphic objects bend their geometry along.

#include "core/Singleton.h"
#include "graphicobjects/paths/SplinePath.h"

#include <cstdint>
#include <memory>
#include <unordered_map>

class SplinePathManager
{
public:
    SplinePathManager() = default;
    virtual ~SplinePathManager() = default;
    SplinePathManager(const SplinePathManager&) = delete;
    SplinePathManager& operator=(const SplinePathManager&) = delete;

    // Null for an id without a path.
    SplinePath* FindPath(int32_t id) const;
    // Replaces the path of the id.
    void AddPath(int32_t id, std::unique_ptr<SplinePath> path);

private:
    std::unordered_map<int32_t, std::unique_ptr<SplinePath>> m_kPaths;
};

inline SplinePathManager& SPLINEPATHMANAGER()
{
    return Singleton<SplinePathManager>::Instance();
}
