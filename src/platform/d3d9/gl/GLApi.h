#pragma once
// The OpenGL 3.3 core entry points, for the GL device's sources only.

#define GL_GLEXT_PROTOTYPES 1
#include <GL/gl.h>
#include <GL/glext.h>
