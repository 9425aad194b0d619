/*
 * Holds the expected outcome of loading broken fixtures, with the helpers that bring a real run
 * into the same form. A loader test passes a row's kind and name to the dispatching loader, turns
 * the errors it gets into text relative to the library's root and compares them with the row. The
 * content check's test has no use for the dispatch: it looks for the same rows among the findings
 * of a whole folder. Messages are compared as whole strings, so a change to the wording of an
 * error has to be repeated here.
 */
#include "tests/engine/content/ContentErrorsTable.h"

namespace content_test {

using engine::ContentKind;

// Built on the first call and then shared, so the reference stays valid between tests. A row says
// that something is still built only for templates and scenes whose object tree could be made
// despite the errors. A template that does not parse or has no root gives nothing, and neither do
// the broken materials, meshes, clips and sprites.
const std::vector<BrokenCase>& BrokenCases() {
    // Some rows sit just past a limit: -2147483649 is one below the smallest 32-bit signed
    // integer, 4294967296 is one above the largest unsigned one, and 1e+39 exceeds the largest
    // float, about 3.4e38. BrokenAsset shows how an asset's errors are carried into the template
    // that uses it: both errors of the cracked material appear in one message, joined by a
    // semicolon, behind the object and field that refer to it. In ObjectShape the child without a
    // name is still read, and its own error is filed under 'Root/GameObject'.
    static const std::vector<BrokenCase> cases = {
        {ContentKind::Template,
         "Malformed",
         {"templates/Malformed.json: malformed JSON at line 3, column 27: syntax error while parsing object key - "
          "unexpected '}'; expected string literal"},
         false},
        {ContentKind::Template,
         "UnknownComponent",
         {"templates/UnknownComponent.json: object 'Root', field 'components[0]': unknown component type 'Wobbler'"},
         true},
        {ContentKind::Template,
         "WrongFieldType",
         {"templates/WrongFieldType.json: object 'Root', field 'Camera.fieldOfView': expected a number, found a "
          "string"},
         true},
        {ContentKind::Template,
         "UnknownField",
         {"templates/UnknownField.json: object 'Root/Lens', field 'Camera.fov': unknown field of Camera"},
         true},
        {ContentKind::Template,
         "MissingReference",
         {"templates/MissingReference.json: object 'Root', field 'TestLink.camera': object 'Arm' has no component of "
          "the referenced type",
          "templates/MissingReference.json: object 'Root', field 'TestLink.target': reference to a missing object "
          "'Arm/Nowhere'"},
         true},
        {ContentKind::Template,
         "MissingAsset",
         {"templates/MissingAsset.json: object 'Root', field 'MeshFilter.sharedMesh': missing mesh 'nothing' (looked "
          "in meshes)"},
         true},
        {ContentKind::Template,
         "BrokenAsset",
         {"templates/BrokenAsset.json: object 'Root', field 'MeshRenderer.material': materials/cracked.json, field "
          "'floats._Smoothness': expected a number, found a string; materials/cracked.json, field "
          "'textures._MainTex': missing texture 'absent' (looked in textures)"},
         true},
        {ContentKind::Template,
         "ObjectShape",
         {"templates/ObjectShape.json: object 'Root', field 'transform.position': expected 3 numbers, found 2",
          "templates/ObjectShape.json: object 'Root', field 'transform.spin': unknown key of a transform",
          "templates/ObjectShape.json: object 'Root', field 'children[0]': an object needs a \"name\"",
          "templates/ObjectShape.json: object 'Root/GameObject', field 'active': expected a boolean, found a string",
          "templates/ObjectShape.json: object 'Root', field 'children[1]': expected an object, found an integer",
          "templates/ObjectShape.json: object 'Root', field 'colour': unknown key of an object",
          "templates/ObjectShape.json: object 'Root', field 'components[0]': a component needs a \"type\" name",
          "templates/ObjectShape.json: object 'Root', field 'components[1]': 'Transform' is given by the object's "
          "\"transform\" or \"rect\", not as a component",
          "templates/ObjectShape.json: object 'Root', field 'layer': unknown layer 'Nowhere'"},
         true},
        {ContentKind::Template,
         "NotATemplate",
         {"templates/NotATemplate.json, field 'objects': unknown key of a template document",
          "templates/NotATemplate.json: a template document needs \"root\""},
         false},
        {ContentKind::Template, "Absent", {"missing template 'Absent' (looked in templates)"}, false},
        {ContentKind::Scene,
         "BadScene",
         {"scenes/BadScene.json, field 'name': expected the document's name as a string, found an integer",
          "scenes/BadScene.json: object 'A', field 'TestLink.target': reference to a missing object 'Missing/Child'"},
         true},
        {ContentKind::Material,
         "cracked",
         {"materials/cracked.json, field 'floats._Smoothness': expected a number, found a string",
          "materials/cracked.json, field 'textures._MainTex': missing texture 'absent' (looked in textures)"},
         false},
        {ContentKind::Mesh,
         "teapot",
         {"meshes/teapot.json, field 'generator': unknown mesh generator 'teapot' (known: lathe, tube, box, sphere, "
          "cylinder, disc, plane, quad)"},
         false},
        {ContentKind::Mesh,
         "flat_lathe",
         {"meshes/flat_lathe.json, field 'segmentz': unknown field of lathe mesh",
          "meshes/flat_lathe.json: the lathe parameters make a mesh without triangles"},
         false},
        // Numbers that do not fit their field, and counts no generator should take.
        {ContentKind::Mesh,
         "huge_counts",
         {"meshes/huge_counts.json, field 'rings': the integer -2147483649 is out of range",
          "meshes/huge_counts.json, field 'segments': segments is 100000, outside 3 to 1024",
          "meshes/huge_counts.json: the sphere parameters make a mesh without triangles"},
         false},
        {ContentKind::Mesh,
         "wide_plane",
         {"meshes/wide_plane.json, field 'subdivisions': subdivisions is 1000000, outside 1 to 512",
          "meshes/wide_plane.json: the plane parameters make a mesh without triangles"},
         false},
        {ContentKind::Template,
         "OutOfRange",
         {"templates/OutOfRange.json: object 'Root', field 'Camera.fieldOfView': expected a number, found 1e+39",
          "templates/OutOfRange.json: object 'Root', field 'layer': the integer 4294967296 is out of range"},
         true},
        // Nesting that would overflow the stack of the readers after the parse.
        {ContentKind::Template,
         "Deep",
         {"templates/Deep.json: malformed JSON: nested more than 128 levels deep"},
         false},
        {ContentKind::Mesh,
         "deep_profile",
         {"meshes/deep_profile.json: malformed JSON: nested more than 128 levels deep"},
         false},
        {ContentKind::Clip,
         "sideways",
         {"clips/sideways.json, field 'wrapMode': expected a wrap mode Once, Loop, PingPong or ClampForever, found "
          "'Sideways'"},
         false},
        {ContentKind::Sprite,
         "overhang",
         {"sprites/overhang.json, field 'rect': rect (1, 1, 4, 4) lies outside the 2x2 texture"},
         false},
    };
    return cases;
}

// Brings two styles of loader to one result: templates and scenes return their errors with the
// value, the other kinds fill a list they are given. Only the errors and whether something was
// built are kept; a built tree is destroyed when its case ends.
Loaded Load(engine::ContentLibrary& library, ContentKind kind, const std::string& name) {
    Loaded out;
    switch (kind) {
        // The braces give the result a scope of its own; without them the later case labels would
        // jump past its initialization, which does not compile.
        case ContentKind::Template: {
            auto result = library.InstantiateTemplate(name);
            out.errors = std::move(result.errors);
            out.built = result.value != nullptr;
            break;
        }
        case ContentKind::Scene: {
            auto result = library.LoadScene(name);
            out.errors = std::move(result.errors);
            // A scene is a list of roots, so one without objects counts as not built even if it
            // has no errors.
            out.built = !result.value.empty();
            break;
        }
        // The loader adds to the output's own list, and a null pointer means failure: for
        // 'cracked' that gives two errors and nothing built.
        case ContentKind::Material: out.built = library.LoadMaterial(name, out.errors) != nullptr; break;
        case ContentKind::Mesh: out.built = library.LoadMesh(name, out.errors) != nullptr; break;
        case ContentKind::Clip: out.built = library.LoadAnimationClip(name, out.errors) != nullptr; break;
        case ContentKind::Sprite: out.built = library.LoadSprite(name, out.errors) != nullptr; break;
        // A row of a kind without a case gets an error that matches no expected text, so it cannot
        // pass unnoticed as a load without errors.
        default: out.errors.push_back({"", "", "", "the table has no loader for this kind"}); break;
    }
    return out;
}

// The root depends on where the fixtures lie, so the table can only hold paths below it.
std::vector<std::string> Relative(const engine::ContentLibrary& library,
                                  const std::vector<engine::ContentError>& errors) {
    // With the slash included, a root of /x/broken turns '/x/broken/templates/Deep.json' into
    // 'templates/Deep.json', with no slash left in front.
    const std::string prefix = library.Root() + "/";
    std::vector<std::string> out;
    for (const auto& e : errors) {
        std::string text = e.ToString();
        // One message can hold several paths, as BrokenAsset's does with the template and twice
        // the material. The search goes on from the place of the cut, where the following text has
        // moved up. The prefix has at least its slash, so each pass shortens the text and the loop
        // ends.
        for (auto at = text.find(prefix); at != std::string::npos; at = text.find(prefix, at))
            text.erase(at, prefix.size());
        out.push_back(std::move(text));
    }
    return out;
}

}  // namespace content_test
