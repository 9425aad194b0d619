/*
 * Builds object trees from template and scene documents and returns them with every problem met on
 * the way. CheckDocumentKeys looks at the top level, then TreeBuilder descends through objects,
 * transforms and components, writing values through field codecs. One LoadContext is shared by the
 * whole document and carries the current place, so At must be called before a read that may report
 * an error. Once the tree stands, deferred work is resolved, the UI layout is synced, and the
 * errors are moved into the result, in that order.
 */
#include "engine/content/DocumentLoader.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Layers.h"
#include "engine/scene/TypeRegistry.h"
#include "engine/ui/RectTransform.h"

namespace engine {

namespace {

std::string Indexed(const std::string& key, std::size_t index) { return key + "[" + std::to_string(index) + "]"; }

// Builds detached object trees out of object descriptions, collecting errors in one context.
class TreeBuilder {
public:
    // Only the address of the provider is kept, so it must outlive the builder.
    TreeBuilder(const std::string& file, IAssetProvider& assets) {
        ctx_.file = file;
        ctx_.assets = &assets;
    }

    LoadContext& Context() { return ctx_; }

    // `where` names the place of the description in its parent ("root", "children[2]") for
    // errors found before the object has a name.
    std::unique_ptr<GameObject> ReadObject(const Json& j, const std::string& parentPath, const std::string& where) {
        At(parentPath, where);
        if (!j.is_object()) {
            ctx_.Error("expected an object, found " + JsonTypeName(j));
            return nullptr;
        }
        std::string name = "GameObject";
        if (auto it = j.find("name"); it == j.end())
            ctx_.Error("an object needs a \"name\"");
        else if (!it->is_string())
            ctx_.Error("expected the object's name as a string, found " + JsonTypeName(*it));
        else
            name = it->get<std::string>();
        // Paths grow by name: a child "Icon" under a root "Form" is "Form/Icon".
        const std::string path = parentPath.empty() ? name : parentPath + "/" + name;

        const auto rect = j.find("rect");
        const auto plain = j.find("transform");
        // Having both is an error, yet the build goes on with the rect, and the plain transform is
        // not read.
        if (rect != j.end() && plain != j.end()) {
            At(path, "rect");
            ctx_.Error("an object has a \"transform\" or a \"rect\", not both");
        }
        // The kind of transform is fixed when the object is made, so both keys are looked up
        // before the loop over the others.
        auto object = std::make_unique<GameObject>(
            name, rect != j.end() ? std::make_unique<RectTransform>() : std::make_unique<Transform>());
        if (rect != j.end())
            ReadRect(*static_cast<RectTransform*>(object->transform()), *rect, path);
        else if (plain != j.end())
            ReadTransform(*object->transform(), *plain, path);

        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            const Json& value = it.value();
            // Set anew for each key, because reading a component or a child has moved the context
            // elsewhere.
            At(path, key);
            if (key == "name" || key == "transform" || key == "rect") continue;
            if (key == "active") {
                bool active = true;
                FieldCodec<bool>::Read(value, active, ctx_);
                object->SetActive(active);
            } else if (key == "layer") {
                ReadLayer(*object, value);
            } else if (key == "tag") {
                FieldCodec<std::string>::Read(value, object->tag, ctx_);
            } else if (key == "components") {
                if (!ExpectArray(value)) continue;
                for (std::size_t i = 0; i < value.size(); ++i) ReadComponent(*object, value[i], path, Indexed(key, i));
            } else if (key == "children") {
                if (!ExpectArray(value)) continue;
                // A child that is not an object yields null and is skipped, while its siblings are
                // still added. The index in the error is the place in the document, not in the
                // resulting list of children.
                for (std::size_t i = 0; i < value.size(); ++i)
                    if (auto child = ReadObject(value[i], path, Indexed(key, i))) object->AddChild(std::move(child));
            } else {
                ctx_.Error("unknown key of an object");
            }
        }
        At(path, "");
        return object;
    }

private:
    void At(const std::string& objectPath, const std::string& field) {
        ctx_.objectPath = objectPath;
        ctx_.field = field;
    }

    // A layer number or one of the named layers ("UI").
    void ReadLayer(GameObject& object, const Json& value) {
        // Anything but a string goes to the integer codec, which also deals with values of the
        // wrong type.
        if (!value.is_string()) {
            FieldCodec<int>::Read(value, object.layer, ctx_);
            return;
        }
        // A negative answer means no such layer; the object then keeps the layer it had.
        const std::int32_t layer = Layers::NameToLayer(value.get<std::string>());
        if (layer < 0)
            ctx_.Error("unknown layer '" + value.get<std::string>() + "'");
        else
            object.layer = layer;
    }

    bool ExpectArray(const Json& value) {
        if (value.is_array()) return true;
        ctx_.Error("expected an array, found " + JsonTypeName(value));
        return false;
    }

    // The keys a plain transform and a rect transform share. False for any other key.
    bool ReadSharedTransformKey(Transform& t, const std::string& key, const Json& value) {
        // The codec is given the current value, and the result goes through the setter instead of
        // straight into the transform. Scale and position work the same way.
        if (key == "rotation") {
            Quat q = t.localRotation();
            FieldCodec<Quat>::Read(value, q, ctx_);
            t.SetLocalRotation(q);
        } else if (key == "scale") {
            Vec3 s = t.localScale();
            FieldCodec<Vec3>::Read(value, s, ctx_);
            t.SetLocalScale(s);
        } else {
            return false;
        }
        return true;
    }

    // Position is handled here and not in the shared keys, because ReadRect takes its other keys
    // from the fields RectTransform describes.
    void ReadTransform(Transform& t, const Json& j, const std::string& path) {
        At(path, "transform");
        if (!j.is_object()) {
            ctx_.Error("expected an object, found " + JsonTypeName(j));
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            At(path, "transform." + it.key());
            if (it.key() == "position") {
                Vec3 p = t.localPosition();
                FieldCodec<Vec3>::Read(it.value(), p, ctx_);
                t.SetLocalPosition(p);
            } else if (!ReadSharedTransformKey(t, it.key(), it.value())) {
                ctx_.Error("unknown key of a transform");
            }
        }
    }

    void ReadRect(RectTransform& t, const Json& j, const std::string& path) {
        // The rect's own keys are the fields RectTransform describes; its setters keep the layout whole.
        static const FieldList<RectTransform> rectFields = [] {
            // Built on the first rect read and reused for all later ones.
            FieldList<RectTransform> fields;
            RectTransform::Describe(fields);
            return fields;
        }();
        At(path, "rect");
        if (!j.is_object()) {
            ctx_.Error("expected an object, found " + JsonTypeName(j));
            return;
        }
        for (auto it = j.begin(); it != j.end(); ++it) {
            At(path, "rect." + it.key());
            // Shared keys are tried first, so rotation and scale never reach the field list.
            if (ReadSharedTransformKey(t, it.key(), it.value())) continue;
            if (const auto* field = rectFields.Find(it.key()))
                field->read(t, it.value(), ctx_);
            else
                ctx_.Error("unknown key of a rect");
        }
    }

    // Problems with the type end the work on this component before anything is attached. After
    // that point a bad field is only reported, and the component stays on the object.
    void ReadComponent(GameObject& object, const Json& j, const std::string& path, const std::string& where) {
        At(path, where);
        if (!j.is_object()) {
            ctx_.Error("expected a component object, found " + JsonTypeName(j));
            return;
        }
        const auto typeIt = j.find("type");
        if (typeIt == j.end() || !typeIt->is_string()) {
            ctx_.Error("a component needs a \"type\" name");
            return;
        }
        const std::string typeName = typeIt->get<std::string>();
        const TypeInfo* info = registry_.Find(typeName);
        if (!info) {
            ctx_.Error("unknown component type '" + typeName + "'");
            return;
        }
        // A type without a create function can be registered, for instance as a base, but cannot
        // be placed on an object.
        if (!info->create) {
            ctx_.Error("component type '" + typeName + "' is abstract");
            return;
        }
        std::unique_ptr<Component> made = info->create();
        // The test needs a real instance, so one is made first; on this return it is destroyed
        // with made. It also catches types derived from Transform, such as RectTransform.
        if (dynamic_cast<Transform*>(made.get())) {
            ctx_.Error("'" + typeName + "' is given by the object's \"transform\" or \"rect\", not as a component");
            return;
        }
        // Attached before its fields are read, so setters and field readers run on a component
        // that already has its object. Ownership has moved to the object, hence the raw pointer
        // from here on.
        Component* component = object.AttachComponent(std::move(made));
        for (auto it = j.begin(); it != j.end(); ++it) {
            const std::string& key = it.key();
            if (key == "type") continue;
            // From here errors name the type and field, as in "Type.field", and no longer the
            // index in the components array.
            At(path, typeName + "." + key);
            if (key == "enabled") {
                bool enabled = true;
                FieldCodec<bool>::Read(it.value(), enabled, ctx_);
                component->SetEnabled(enabled);
            } else if (const FieldInfo* field = info->FindField(key)) {
                field->read(*component, it.value(), ctx_);
            } else {
                ctx_.Error("unknown field of " + typeName);
            }
        }
        // Walks up the base types, so a required field declared by a base is checked too. Only the
        // key's presence counts: a field that is there but unreadable has its own error from the
        // reader and is not also called missing.
        for (const TypeInfo* t = info; t; t = t->base)
            for (const FieldInfo& field : t->fields)
                if (field.required && !j.contains(field.name)) {
                    At(path, typeName + "." + field.name);
                    ctx_.Error("is missing");
                }
    }

    LoadContext ctx_;
    const TypeRegistry& registry_ = TypeRegistry::Instance();
};

// Rect positions follow their parent's rectangle, which a child built on its own did not have yet.
void SyncUiLayout(GameObject& object) {
    // Stops at the topmost rect of each branch and leaves what lies below to SyncSubtree. Plain
    // objects are passed through, so a rect deeper in a scene is still reached.
    if (object.transform()->IsRect()) {
        static_cast<RectTransform*>(object.transform())->SyncSubtree();
        return;
    }
    for (auto& child : object.children()) SyncUiLayout(*child);
}

// Checks the document's own keys; `body` is "root" or "objects". False when there is no body.
bool CheckDocumentKeys(const Json& doc, const char* kind, const char* body, LoadContext& ctx) {
    // An unknown key or a bad name is recorded without failing the check. Only a document that is
    // not an object, or has no body, returns false, so callers may index the body after true.
    ctx.objectPath.clear();
    ctx.field.clear();
    if (!doc.is_object()) {
        ctx.Error(std::string("expected a ") + kind + " document (a JSON object), found " + JsonTypeName(doc));
        return false;
    }
    for (auto it = doc.begin(); it != doc.end(); ++it) {
        ctx.field = it.key();
        if (it.key() == "name") {
            if (!it->is_string()) ctx.Error("expected the document's name as a string, found " + JsonTypeName(*it));
        } else if (it.key() != body) {
            ctx.Error(std::string("unknown key of a ") + kind + " document");
        }
    }
    ctx.field.clear();
    if (doc.contains(body)) return true;
    ctx.Error(std::string("a ") + kind + " document needs \"" + body + "\"");
    return false;
}

}  // namespace

LoadResult<std::unique_ptr<GameObject>> InstantiateTemplate(const Json& doc, const std::string& file,
                                                            IAssetProvider& assets) {
    TreeBuilder builder(file, assets);
    LoadContext& ctx = builder.Context();
    LoadResult<std::unique_ptr<GameObject>> result;
    // The lookup must stay behind the check, since a const document cannot supply a key it lacks.
    if (CheckDocumentKeys(doc, "template", "root", ctx)) result.value = builder.ReadObject(doc["root"], "", "root");
    // Set before ResolveDeferred, which works with the finished tree. It is null when no object
    // was built.
    ctx.documentRoot = result.value.get();
    ctx.ResolveDeferred();
    if (result.value) SyncUiLayout(*result.value);
    // Moved last, so that errors added by ResolveDeferred are included. A result can carry both a
    // tree and errors, and the caller has to look at both.
    result.errors = std::move(ctx.errors);
    return result;
}

LoadResult<std::vector<std::unique_ptr<GameObject>>> LoadSceneDocument(const Json& doc, const std::string& file,
                                                                       IAssetProvider& assets) {
    TreeBuilder builder(file, assets);
    LoadContext& ctx = builder.Context();
    LoadResult<std::vector<std::unique_ptr<GameObject>>> result;
    if (CheckDocumentKeys(doc, "scene", "objects", ctx)) {
        const Json& objects = doc["objects"];
        if (!objects.is_array()) {
            ctx.field = "objects";
            ctx.Error("expected an array, found " + JsonTypeName(objects));
        } else {
            for (std::size_t i = 0; i < objects.size(); ++i)
                if (auto root = builder.ReadObject(objects[i], "", Indexed("objects", i))) {
                    // The raw pointer stays good after the move below, because moving a unique_ptr
                    // or growing the vector does not move the object itself.
                    ctx.sceneRoots.push_back(root.get());
                    result.value.push_back(std::move(root));
                }
        }
    }
    // Waits until every root is built, so deferred work in the first object can reach the last
    // one.
    ctx.ResolveDeferred();
    for (auto& root : result.value) SyncUiLayout(*root);
    result.errors = std::move(ctx.errors);
    return result;
}

}  // namespace engine
