#pragma once
// The NIF class loaders of the scene graph: nodes, cameras, effects, levels
// of detail, special nodes, extra data and palettes. The engine library's
// start-up registers them with the others.

class NiSceneGraphClasses
{
public:
    static void RegisterClassLoaders();
    static void UnregisterClassLoaders();
};
