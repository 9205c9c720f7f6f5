#pragma once
// The services of the environment and of later parts of the graphics core
// that the graphic system drives. The composition root fills the slots it
// has; an empty slot's start-up step is skipped and its frame steps draw
// nothing. The deep-sea bubbles and volumes share one interface.

class BatchRendererLink;
class CausticsLink;
class DeepSeaEffectLink;
class DepthMapLink;
class EnvironmentWaterLink;
class ExteriorAreaLink;
class FocusSystemLink;
class GroundViewerLink;
class HighlightLink;
class LensFlareLink;
class MirrorWaterLink;
class PlantSystemLink;
class PostProcessingLink;
class ScreenshotWriterLink;
class ShadowMappingLink;
class WeatherLink;

struct GraphicServiceSlots
{
    FocusSystemLink* focus = nullptr;
    HighlightLink* highlight = nullptr;
    PlantSystemLink* plants = nullptr;
    ShadowMappingLink* shadow = nullptr;
    MirrorWaterLink* mirror = nullptr;
    DepthMapLink* depth = nullptr;
    PostProcessingLink* post = nullptr;
    BatchRendererLink* batching = nullptr;
    ScreenshotWriterLink* screenshots = nullptr;
    LensFlareLink* lensFlare = nullptr;
    WeatherLink* weather = nullptr;
    DeepSeaEffectLink* deepSeaBubbles = nullptr;
    DeepSeaEffectLink* deepSeaVolumes = nullptr;
    GroundViewerLink* ground = nullptr;
    ExteriorAreaLink* exterior = nullptr;
    EnvironmentWaterLink* water = nullptr;
    CausticsLink* caustics = nullptr;
};
