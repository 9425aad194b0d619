#pragma once
// The built-in probe set as JSON text without whitespace, the numbers as the authoring run wrote
// them.
namespace Kilnvale {

extern const char* const kBuiltinProbeText;

}  // namespace Kilnvale
