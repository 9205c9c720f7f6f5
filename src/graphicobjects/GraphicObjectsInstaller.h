#pragma once
// The graphic data registry: the models, animations and textures of park
// objects, read from the cast folders with the settings' texture quality.
class Application;

class GraphicObjectsInstaller
{
public:
    static void Install(const Application& application);
};
