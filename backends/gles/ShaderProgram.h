#pragma once
// A linked GLSL ES program with its uniform locations looked up once.
#include <memory>
#include <string>
#include <unordered_map>

#include "backends/gles/Gl.h"

namespace backends {

class ShaderProgram {
public:
    // nullptr with the compiler's log in `error` when either stage or the link fails.
    static std::unique_ptr<ShaderProgram> Build(const std::string& name, const char* vertexSource,
                                                const char* fragmentSource, std::string& error);
    ~ShaderProgram();
    ShaderProgram(const ShaderProgram&) = delete;
    ShaderProgram& operator=(const ShaderProgram&) = delete;

    void Use() const { glUseProgram(program_); }
    // -1 when the uniform does not exist or was optimised away (setting -1 is a no-op in GL).
    GLint Uniform(const std::string& name);
    GLuint Id() const { return program_; }

private:
    explicit ShaderProgram(GLuint program) : program_(program) {}
    GLuint program_ = 0;
    std::unordered_map<std::string, GLint> uniforms_;
};

}  // namespace backends
