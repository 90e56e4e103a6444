#pragma once

namespace engine::gl {

enum class Kind { Buffer, VertexArray, Texture, Framebuffer, Renderbuffer, Program };

/// Marks the time during which a context may be used. Objects made in an earlier session count as not made, so an asset
/// may outlive the context that it was uploaded to.
class Session {
 public:
  Session();
  ~Session();
  Session(const Session&) = delete;
  Session& operator=(const Session&) = delete;
};

/// Owns one OpenGL object, made on first use. Until then it needs no context.
class Object {
 public:
  explicit Object(Kind kind) : kind(kind) {}
  ~Object() { Release(); }
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;

  bool IsMade() const;
  unsigned Name();
  void Release();

 private:
  Kind kind;
  unsigned name = 0;
  int session = 0;
};

struct Buffer : Object {
  Buffer() : Object(Kind::Buffer) {}
};

struct VertexArray : Object {
  VertexArray() : Object(Kind::VertexArray) {}
};

struct TextureName : Object {
  TextureName() : Object(Kind::Texture) {}
};

struct Framebuffer : Object {
  Framebuffer() : Object(Kind::Framebuffer) {}
};

struct Renderbuffer : Object {
  Renderbuffer() : Object(Kind::Renderbuffer) {}
};

}  // namespace engine::gl
