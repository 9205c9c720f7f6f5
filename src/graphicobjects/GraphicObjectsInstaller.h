#pragma once
// The graphic data registry: the models, animations and textures of park
// objects, read from the cast folders with the settings' texture quality.
class Application;
class GraphicData;

class GraphicObjectsInstaller
{
public:
    // The registry belongs to the caller and must outlive the park's slots; it
    // is in its slot from now until its service stops.
    static void Install(const Application& application, GraphicData& data);
};
