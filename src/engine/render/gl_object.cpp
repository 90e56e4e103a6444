/*
 * Ties each GL object to the session in which it was made. Name makes an object on first need and
 * makes a new, blank one when the session has changed, so the owner has to fill it again.
 */
#include "engine/render/gl_object.h"

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

// Only ever grows, so an object from an ended session cannot pass for one of the current session.
int sessionsBegun = 0;
/// 0 while no context may be used.
int currentSession = 0;

GLuint Make(Kind kind) {
  GLuint name = 0;
  switch (kind) {
    case Kind::Buffer: glGenBuffers(1, &name); break;
    case Kind::VertexArray: glGenVertexArrays(1, &name); break;
    case Kind::Texture: glGenTextures(1, &name); break;
    case Kind::Framebuffer: glGenFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glGenRenderbuffers(1, &name); break;
    case Kind::Program: name = glCreateProgram(); break;
  }
  return name;
}

void Delete(Kind kind, GLuint name) {
  switch (kind) {
    case Kind::Buffer: glDeleteBuffers(1, &name); break;
    case Kind::VertexArray: glDeleteVertexArrays(1, &name); break;
    case Kind::Texture: glDeleteTextures(1, &name); break;
    case Kind::Framebuffer: glDeleteFramebuffers(1, &name); break;
    case Kind::Renderbuffer: glDeleteRenderbuffers(1, &name); break;
    case Kind::Program: glDeleteProgram(name); break;
  }
}

}  // namespace

Session::Session() { currentSession = ++sessionsBegun; }

Session::~Session() { currentSession = 0; }

bool Object::IsMade() const { return name != 0 && session == currentSession; }

unsigned Object::Name() {
  if (!IsMade()) {
    name = Make(kind);
    session = currentSession;
  }
  return name;
}

void Object::Release() {
  // A name from an ended session is just forgotten, since the same number may now belong to
  // another object.
  if (IsMade() && currentSession != 0) Delete(kind, name);
  name = 0;
}

}  // namespace engine::gl
