/*
 * Compiles and links a vertex and fragment shader pair into a program, and caches uniform
 * locations by name. Build adjusts the fragment precision for the device, compiles both stages,
 * links them, and wraps the GL program only once all of that succeeded, so an existing
 * ShaderProgram is always linked. Failures come back as text naming the shader and the stage.
 */
#include "backends/gles/ShaderProgram.h"

#include <vector>

namespace backends {
namespace {

std::string InfoLog(GLuint object, bool isProgram) {
    GLint length = 0;
    if (isProgram)
        glGetProgramiv(object, GL_INFO_LOG_LENGTH, &length);
    else
        glGetShaderiv(object, GL_INFO_LOG_LENGTH, &length);
    // The reported length counts the terminating zero, so 1 means an empty log.
    if (length <= 1) return "no log";
    std::vector<char> text(static_cast<std::size_t>(length));
    if (isProgram)
        glGetProgramInfoLog(object, length, nullptr, text.data());
    else
        glGetShaderInfoLog(object, length, nullptr, text.data());
    return std::string(text.data());
}

GLuint Compile(GLenum stage, const char* source, std::string& error) {
    GLuint shader = glCreateShader(stage);
    glShaderSource(shader, 1, &source, nullptr);
    glCompileShader(shader);
    GLint ok = GL_FALSE;
    glGetShaderiv(shader, GL_COMPILE_STATUS, &ok);
    if (!ok) {
        // The log belongs to the shader object and must be read before the delete.
        error = InfoLog(shader, false);
        glDeleteShader(shader);
        return 0;
    }
    return shader;
}

// Mesa's software rasterisers carry medium precision out in half floats, converting at every step,
// which costs them several times full precision; they get full precision throughout.
std::string ForThisDevice(const char* source) {
    std::string text(source);
    const auto* device = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
    // glGetString returns null on error, such as when no context is current; the source then goes
    // through unchanged.
    const std::string name = device ? device : "";
    if (name.find("llvmpipe") == std::string::npos && name.find("softpipe") == std::string::npos) return text;
    const std::string medium = "precision mediump float;";
    // The search can resume at the same position because the replacement does not contain the
    // searched text, so the loop ends.
    for (auto at = text.find(medium); at != std::string::npos; at = text.find(medium, at))
        text.replace(at, medium.size(), "precision highp float;");
    return text;
}

}  // namespace

std::unique_ptr<ShaderProgram> ShaderProgram::Build(const std::string& name, const char* vertexSource,
                                                    const char* fragmentSource, std::string& error) {
    std::string log;
    const std::string fragment = ForThisDevice(fragmentSource);
    // Points into the local string, which must stay alive until Compile has handed the text to GL.
    fragmentSource = fragment.c_str();
    GLuint vs = Compile(GL_VERTEX_SHADER, vertexSource, log);
    if (!vs) {
        error = "shader '" + name + "' vertex stage: " + log;
        return nullptr;
    }
    GLuint fs = Compile(GL_FRAGMENT_SHADER, fragmentSource, log);
    if (!fs) {
        // The vertex stage has already compiled by now and would leak without this.
        glDeleteShader(vs);
        error = "shader '" + name + "' fragment stage: " + log;
        return nullptr;
    }
    GLuint program = glCreateProgram();
    glAttachShader(program, vs);
    glAttachShader(program, fs);
    glLinkProgram(program);
    // GL only marks attached shaders for deletion and frees them along with the program, so this
    // is right whether or not the link succeeded.
    glDeleteShader(vs);
    glDeleteShader(fs);
    GLint ok = GL_FALSE;
    glGetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
        error = "shader '" + name + "' link: " + InfoLog(program, true);
        glDeleteProgram(program);
        return nullptr;
    }
    return std::unique_ptr<ShaderProgram>(new ShaderProgram(program));
}

ShaderProgram::~ShaderProgram() { glDeleteProgram(program_); }

// Misses are cached too: an absent uniform stores -1 and is not looked up in GL again. Locations
// stay valid because the program is never relinked.
GLint ShaderProgram::Uniform(const std::string& name) {
    auto it = uniforms_.find(name);
    if (it != uniforms_.end()) return it->second;
    const GLint location = glGetUniformLocation(program_, name.c_str());
    uniforms_.emplace(name, location);
    return location;
}

}  // namespace backends
