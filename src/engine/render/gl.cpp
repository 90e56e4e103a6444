/*
 * Builds shader programs from the content folder and wraps the GL calls that passes draw with. A
 * Program links on its first Use, and again when its GL object belongs to an earlier session;
 * uniform locations are looked up once and kept until the next link. DrawArrays and DrawElements
 * add to one shared count, which TakeDrawStats hands over and sets back to zero.
 */
#include "engine/render/gl.h"

#include <fmt/core.h>

#include <array>
#include <bit>
#include <fstream>
#include <glm/gtc/type_ptr.hpp>
#include <string_view>

#include "engine/content/content.h"

namespace engine::gl {
namespace {

DrawStats counts;

// Puts included files in place of their include lines, to any depth, so files must not include one
// another in a circle. An include is recognised only at the very start of a line.
std::string ReadSource(const std::string& fileName) {
  constexpr std::string_view kInclude = "#include \"";
  const std::filesystem::path path = Content::Root() / "shaders" / fileName;
  std::ifstream file(path);
  if (!file) throw ContentError(fmt::format("{}: the shader cannot be read", path.string()));

  std::string source;
  for (std::string line; std::getline(file, line);) {
    if (line.starts_with(kInclude)) {
      // For #include "fog.glsl" the prefix takes 10 characters and the last quote is at 18, which
      // leaves the 8 characters of the name.
      source += ReadSource(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()));
    } else {
      source += line + '\n';
    }
  }
  return source;
}

void Attach(GLuint program, GLenum stage, const std::string& fileName, const std::vector<std::string>& defines) {
  // GLSL wants the version before anything else, so the defines follow it and the shader files
  // carry no version line.
  std::string source = "#version 300 es\nprecision highp float;\n";
  for (const std::string& word : defines) source += fmt::format("#define {}\n", word);
  source += ReadSource(fileName);

  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  GLint compiled = GL_FALSE;
  glGetShaderiv(shader, GL_COMPILE_STATUS, &compiled);
  std::array<char, 1024> problems{};
  glGetShaderInfoLog(shader, problems.size(), nullptr, problems.data());
  if (compiled) glAttachShader(program, shader);
  // An attached shader is only marked here and lives on until its program lets go of it. One that
  // failed is freed at once, before the exception leaves.
  glDeleteShader(shader);
  if (!compiled) throw ContentError(fmt::format("shaders/{}: {}", fileName, problems.data()));
}

/// GL takes an offset into the bound buffer in the place of a pointer.
const void* BufferOffset(std::size_t bytes) { return std::bit_cast<const void*>(bytes); }

}  // namespace

Program::Program(std::string name, std::vector<std::string> defines, std::string vertexName)
    : name(std::move(name)), defines(std::move(defines)), vertexName(std::move(vertexName)) {}

void Program::Use() {
  if (!program.IsMade()) Link();
  glUseProgram(program.Name());
}

void Program::Link() {
  // Locations belong to one linked program and may differ in the next.
  locations.clear();
  Attach(program.Name(), GL_VERTEX_SHADER, (vertexName.empty() ? name : vertexName) + ".vert", defines);
  Attach(program.Name(), GL_FRAGMENT_SHADER, name + ".frag", defines);
  glLinkProgram(program.Name());
  GLint linked = GL_FALSE;
  glGetProgramiv(program.Name(), GL_LINK_STATUS, &linked);
  if (linked) return;
  std::array<char, 1024> problems{};
  glGetProgramInfoLog(program.Name(), problems.size(), nullptr, problems.data());
  throw ContentError(fmt::format("shaders/{}: {}", name, problems.data()));
}

GLint Program::Location(const char* uniform) {
  for (const auto& [known, location] : locations) {
    // Compares addresses, not text. The same word at two addresses merely gets two entries.
    if (known == uniform) return location;
  }
  // A uniform that the program lacks gets -1, which is remembered too. GL ignores a value set at
  // -1, so a caller may set uniforms that only some variants have.
  return locations.emplace_back(uniform, glGetUniformLocation(program.Name(), uniform)).second;
}

void Program::Set(const char* uniform, int value) { glUniform1i(Location(uniform), value); }

void Program::Set(const char* uniform, float value) { glUniform1f(Location(uniform), value); }

void Program::Set(const char* uniform, const Vec2& value) { glUniform2fv(Location(uniform), 1, glm::value_ptr(value)); }

void Program::Set(const char* uniform, const Vec3& value) { glUniform3fv(Location(uniform), 1, glm::value_ptr(value)); }

void Program::Set(const char* uniform, const Vec4& value) { glUniform4fv(Location(uniform), 1, glm::value_ptr(value)); }

void Program::Set(const char* uniform, const Mat4& value) {
  // Not transposed, as glm stores matrices by column, just as GL reads them.
  glUniformMatrix4fv(Location(uniform), 1, GL_FALSE, glm::value_ptr(value));
}

void Attribute(GLuint location, int components, GLenum type, std::size_t stride, std::size_t offset, bool normalized) {
  glEnableVertexAttribArray(location);
  // GL records the array buffer bound at this moment, so the right one must be bound before the
  // call. A normalized unsigned byte of 255 reaches the shader as 1.
  glVertexAttribPointer(location, components, type, type != GL_FLOAT && normalized, static_cast<GLsizei>(stride),
                        BufferOffset(offset));
}

void BindTexture(int unit, TextureName& texture) {
  glActiveTexture(GL_TEXTURE0 + unit);
  glBindTexture(GL_TEXTURE_2D, texture.Name());
}

void FillTexture(glm::ivec2 size, const void* pixels) {
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, size.x, size.y, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
  // GL's default filter for shrinking expects mipmaps; without them the texture would be
  // incomplete and could not be sampled.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
}

void DrawArrays(int firstVertex, int vertexCount) {
  glDrawArrays(GL_TRIANGLES, firstVertex, vertexCount);
  ++counts.drawCalls;
  counts.triangles += vertexCount / 3;
}

void DrawElements(GLenum indexType, int firstIndex, int indexCount, int instances) {
  // GL wants the start in bytes: index 6 of 16-bit indices lies at byte 12.
  const std::size_t indexSize = indexType == GL_UNSIGNED_SHORT ? sizeof(GLushort) : sizeof(GLuint);
  glDrawElementsInstanced(GL_TRIANGLES, indexCount, indexType, BufferOffset(firstIndex * indexSize), instances);
  ++counts.drawCalls;
  // 36 indices drawn 10 times count as 120 triangles but one draw call.
  counts.triangles += indexCount / 3 * instances;
}

DrawStats TakeDrawStats() { return std::exchange(counts, {}); }

// Overwrites the count: if 12 calls were taken, 3 more drawn and the 12 restored, the next draw
// makes 13.
void RestoreDrawStats(DrawStats stats) { counts = stats; }

}  // namespace engine::gl
