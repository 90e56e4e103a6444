#pragma once

#include <GLES3/gl3.h>

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/draw_stats.h"
#include "engine/render/gl_object.h"

namespace engine::gl {

/// The shaders NAME.vert and NAME.frag of the content's shaders folder, compiled on first use. The version line and the
/// precision are supplied; a line `#include "FILE"` pulls in another file of that folder.
class Program {
 public:
  /// `defines` are the words that the source can test with #ifdef. Another `vertexName` shares a vertex shader.
  explicit Program(std::string name, std::vector<std::string> defines = {}, std::string vertexName = {});

  /// Throws when the shaders are missing or do not compile.
  void Use();

  /// These set a uniform of the program in use. `uniform` must be a literal: its address is remembered.
  void Set(const char* uniform, int value);
  void Set(const char* uniform, float value);
  void Set(const char* uniform, const Vec2& value);
  void Set(const char* uniform, const Vec3& value);
  void Set(const char* uniform, const Vec4& value);
  void Set(const char* uniform, const Mat4& value);

 private:
  void Link();
  GLint Location(const char* uniform);

  std::string name;
  std::vector<std::string> defines;
  std::string vertexName;
  Object program{Kind::Program};
  std::vector<std::pair<const char*, GLint>> locations;
};

/// Feeds a shader input from the bound array buffer. Integer types are read as fractions of their range, or as they are
/// when not `normalized`.
void Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset,
               bool normalized = true);

/// Binds the buffer and replaces what it holds.
template <typename T>
void Fill(GLenum target, Buffer& buffer, const std::vector<T>& items, GLenum usage) {
  glBindBuffer(target, buffer.Name());
  glBufferData(target, static_cast<GLsizeiptr>(items.size() * sizeof(T)), items.data(), usage);
}

/// Leaves `unit` active.
void BindTexture(int unit, TextureName& texture);
/// Gives the bound texture four bytes a pixel, smoothly sampled and not repeated. `pixels` may be null.
void FillTexture(glm::ivec2 size, const void* pixels);

/// Every draw goes through these, which keep the frame's statistics.
void DrawArrays(int firstVertex, int vertexCount);
void DrawElements(GLenum indexType, int firstIndex, int indexCount, int instances = 1);

/// What has been drawn since the last call.
DrawStats TakeDrawStats();
/// Counts on from `stats`, leaving out what was drawn since they were taken.
void RestoreDrawStats(DrawStats stats);

}  // namespace engine::gl
