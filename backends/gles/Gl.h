#pragma once
// The one place the desktop backend picks up OpenGL ES 3; GLSL ES 3.00 keeps WebGL2 in reach.
#include <GLES3/gl3.h>
