/*
 * Prints which OpenGL versions GLEW detected, from 1.1 up to 4.2. It then requires
 * GL_EXT_vertex_array_bgra and, only when that is present, prints the driver's vendor, renderer
 * and version strings, all inside one timed start-up phase.
 */
#include "app/zqglreport.h"

#include <GL/glew.h>

#include "core/zqdiag.h"
#include "core/zqstartupprofile.h"

namespace ZQ {

namespace {

struct VersionFlag {
  const GLboolean* supported;
  const wchar_t* line;
};

// glGetString returns null when it fails, and that is printed as an empty string.
void PrintDriverString(const wchar_t* format, GLenum name) {
  const GLubyte* text = glGetString(name);
  Diag(format, text ? reinterpret_cast<const char*>(text) : "");
}

}  // namespace

int ReportGLVersion() {
  StartupPhase phase("GL report");
  const VersionFlag versions[] = {
      {&__GLEW_VERSION_1_1, L"OpenGL 1.1 supported.\n"},
      {&__GLEW_VERSION_1_2, L"OpenGL 1.2 supported.\n"},
      {&__GLEW_VERSION_1_3, L"OpenGL 1.3 supported.\n"},
      {&__GLEW_VERSION_1_4, L"OpenGL 1.4 supported.\n"},
      {&__GLEW_VERSION_1_5, L"OpenGL 1.5 supported.\n"},
      {&__GLEW_VERSION_2_0, L"OpenGL 2.0 supported.\n"},
      {&__GLEW_VERSION_2_1, L"OpenGL 2.1 supported.\n"},
      {&__GLEW_VERSION_3_0, L"OpenGL 3.0 supported.\n"},
      {&__GLEW_VERSION_3_1, L"OpenGL 3.1 supported.\n"},
      {&__GLEW_VERSION_3_2, L"OpenGL 3.2 supported.\n"},
      {&__GLEW_VERSION_3_3, L"OpenGL 3.3 supported.\n"},
      {&__GLEW_VERSION_4_0, L"OpenGL 4.0 supported.\n"},
      {&__GLEW_VERSION_4_1, L"OpenGL 4.1 supported.\n"},
      {&__GLEW_VERSION_4_2, L"OpenGL 4.2 supported.\n"},
  };
  // Each flag is a GLEW global that glewInit sets, so this report holds only after GLEW is loaded.
  for (const VersionFlag& version : versions) {
    if (*version.supported) Diag(version.line);
  }
  // Returning 0 here skips the driver strings, and the shell then ends start-up.
  if (!glewIsSupported("GL_EXT_vertex_array_bgra")) {
    DiagError(L"OpenGL not supported : GL_EXT_vertex_array_bgra \n");
    return 0;
  }
  // The driver's strings are narrow: %s in a wide format converts them.
  PrintDriverString(L"Vendor:%s\n", GL_VENDOR);
  PrintDriverString(L"Renderer:%s\n", GL_RENDERER);
  PrintDriverString(L"Version:%s\n", GL_VERSION);
  return 1;
}

}  // namespace ZQ
