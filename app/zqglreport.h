// The OpenGL report printed at start-up, once GLEW is initialised.
#pragma once

namespace ZQ {

// One line per OpenGL version from 1.1 to 4.2 that the driver reaches, then
// the vendor, renderer and version; 0 (after its message) when the driver
// lacks GL_EXT_vertex_array_bgra, which every widget's colour array needs.
int ReportGLVersion();

}  // namespace ZQ
