#pragma once
// The developer tools' object browser as the park's selection and the input
// reach it: it follows the selected object, lets go of it when the selection
// is cleared, and deletes what it selected itself.

#include "objects/GameObjectPtr.h"

class ObjectBrowserLink
{
public:
    virtual ~ObjectBrowserLink() = default;

    // The browsers and the object editor show the object.
    virtual void ShowObject(const GameObjectPtr& object) = 0;
    // The browsers drop their selection; a selection the browser made itself keeps it once.
    virtual void ClearSelection() = 0;
    // False lets the build system's delete run.
    virtual bool DeleteSelected() = 0;
};
