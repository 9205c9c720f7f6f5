#pragma once
// After a stream older than interpolators is linked, its path, look-at and
// roll controllers are replaced by transform controllers with path and
// look-at interpolators; a roll that follows its look-at becomes the
// look-at interpolator's roll.

class NiAVObject;
class NiLookAtController;
class NiObject;
class NiObjectNET;
class NiPathController;
class NiRollController;
class NiSceneStream;
class NiTimeController;
class NiTransformController;

class NiOldControllerConversion
{
public:
    // The scene stream's post-load step for each top-level object.
    static void ConvertOldControllers(NiSceneStream& stream, NiObject* object);

private:
    static void ConvertTree(NiObjectNET* object);
    // Each replaces a controller of the target; the caller holds the
    // controller while it is removed.
    static void ConvertPathController(NiPathController& old, NiObjectNET& target);
    static void ConvertLookAtController(NiLookAtController& old, NiObjectNET& target);
    static void ConvertRollController(NiRollController& old, NiObjectNET& target);
    // Anim type, cycle type, Active, Play Backwards, frequency, phase and
    // key times.
    static void CopySettings(const NiTimeController& from, NiTimeController& to);
};
