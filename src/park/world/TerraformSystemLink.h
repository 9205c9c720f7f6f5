#pragma once
// The terraform system as the park and build mode reach it: the hooks run when
// an object is put into or taken out of the park (the ground under it, from its
// TRANSLATION and ROTATION), the fixed-step edit integrator that the AI
// callback runs every frame, the terrain tool's state and the way previews
// painted on the ground.

#include "objects/GameObject.h"

#include <cstdint>

class TerraformSystemLink
{
public:
    virtual ~TerraformSystemLink() = default;

    virtual void FlattenUnderObject(GameObject& object) = 0;
    virtual void LockGroundUnderObject(GameObject& object) = 0;
    // Run when a ground-fixed object is unregistered.
    virtual void UnlockGroundUnderObject(GameObject& object) = 0;
    // Whether the ground under the object's footprint is flat enough for it
    // (lockedMode: and not locked by another object); height is its level.
    virtual bool CheckGroundUnderObject(const GameObject& object, bool lockedMode,
                                        float& height) = 0;
    // Levels the brush's cells round (x, y) to the world height z.
    virtual bool FlattenAt(float x, float y, float z) = 0;
    // Reads "terraformoffsetfence" and "terraformoffsetobject" again (a new terrain).
    virtual void LoadSettings() = 0;

    // Runs the edit steps due up to the event time (seconds); true when at
    // least one step ran.
    virtual bool Integrate(float time) = 0;
    // Whether the last edit step changed the ground.
    virtual bool GroundChanged() const = 0;

    // Whether a terrain tool is in hand: the held left button edits the ground.
    virtual void SetTerrainToolActive(bool active) = 0;
    virtual void SetGridSnap(bool on) = 0;
    // The height of the pressed point (world units) that the plateau tools level to.
    virtual void SetPlateauHeight(float worldHeight) = 0;
    virtual void EndPlateauStroke() = 0;
    // Turns way ground under the brush back into plain ground, refreshes and records it
    // (nothing is booked); true when cells changed.
    virtual bool BulldozeSurfaces() = 0;

    // Way previews: cells repainted with the way's surface, each with what it had before.
    virtual void SetPainting(bool painting) = 0;
    // False for a cell that has the surface already or may not be built on.
    virtual bool PaintCell(int32_t cell, int32_t surface) = 0;
    // Gives the painted cells their old surfaces back and forgets them.
    virtual void RevertPaint() = 0;
    // Keeps the painted cells painted: recorded for undo and paid from "ground".
    virtual void CommitPaint() = 0;
    // The area refresh of the changed cells and the surface refresh of the painted ones.
    virtual void RefreshPaintedCells(bool area, bool painted) = 0;
};
