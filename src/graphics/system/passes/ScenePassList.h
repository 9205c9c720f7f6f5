#pragma once
// The steps of the scene's draw in their order: the opaque objects, ground and
// exterior; the layers on the ground; the blended objects under water; the
// end of the shadow and depth passes; then, in the main view and the mirror,
// the blended objects, the selection and icons, the water with what lies
// above it, and the graphics drawn last.

#include <memory>
#include <vector>

class ScenePass;
struct SceneDrawContext;

class ScenePassList
{
public:
    ScenePassList();
    ~ScenePassList();
    ScenePassList(const ScenePassList&) = delete;
    ScenePassList& operator=(const ScenePassList&) = delete;

    // Runs, in order, every step that takes part in the context's render mode.
    void Draw(SceneDrawContext& context) const;

private:
    std::vector<std::unique_ptr<ScenePass>> m_kPasses;
};
