#include "engine/ui/UiEvent.h"

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

int UiEvent::AddListener(std::function<void()> listener) {
    // Removing a listener doesn't give its id back, so an old id can't remove a later listener.
    const int id = nextId_++;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void UiEvent::RemoveListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void UiEvent::RemoveAllListeners() { listeners_.clear(); }

void UiEvent::AddPersistentCall(Ref<GameObject> target, std::string method, MethodArg arg) {
    persistent_.push_back({std::move(target), std::move(method), std::move(arg)});
}

void UiEvent::Invoke() const {
    // Copies: a call may add or remove listeners, or load content into this very event.
    const auto calls = persistent_;
    const auto listeners = listeners_;
    for (const auto& call : calls) {
        GameObject* target = call.target.Get();
        if (!target) {
            Log::Warning("UI call '" + call.method + "' skipped: its target is gone");
            continue;
        }
        std::string error;
        if (!TypeRegistry::Instance().Invoke(*target, call.method, call.arg, error))
            Log::Error("UI call '" + call.method + "' on '" + target->name() + "' failed: " + error);
    }
    for (const auto& entry : listeners)
        if (entry.second) entry.second();
}

namespace {
bool ReadArg(const Json& j, MethodArg& out, LoadContext& ctx) {
    if (j.is_null())
        out = std::monostate{};
    else if (j.is_boolean())
        out = j.get<bool>();
    else if (int i = 0; j.is_number_integer() && JsonToInteger(j, i))
        out = i;
    else if (float f = 0.0f; j.is_number_float() && JsonToFloat(j, f))
        out = f;
    else if (j.is_string())
        out = j.get<std::string>();
    else {
        ctx.Error("expected a number, string or boolean argument, found " +
                  (j.is_number() ? j.dump() : JsonTypeName(j)));
        return false;
    }
    return true;
}
}  // namespace

void UiEvent::ReadPersistentCalls(UiEvent& event, const Json& j, LoadContext& ctx) {
    if (!j.is_array()) {
        ctx.Error("expected an array of calls, found " + JsonTypeName(j));
        return;
    }
    // Sized once before reading: the reference codec keeps the address of each target until the
    // document's references resolve.
    event.persistent_.clear();
    event.persistent_.resize(j.size());
    const std::string outer = ctx.field;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < j.size(); ++i) {
        ctx.field = outer + "[" + std::to_string(i) + "]";
        const Json& entry = j[i];
        if (!entry.is_object() || !entry.contains("method") || !entry["method"].is_string() ||
            !entry.contains("target")) {
            ctx.Error("expected {\"target\": {\"ref\": ...}, \"method\": \"...\"}, found " + JsonTypeName(entry));
            continue;
        }
        bool ok = true;
        for (auto it = entry.begin(); it != entry.end(); ++it)
            if (it.key() != "target" && it.key() != "method" && it.key() != "arg") {
                ctx.Error("unknown member '" + it.key() + "' of a call");
                ok = false;
            }
        PersistentCall& call = event.persistent_[kept];
        call.method = entry["method"].get<std::string>();
        if (entry.contains("arg")) ok = ReadArg(entry["arg"], call.arg, ctx) && ok;
        if (!ok) {
            call = {};
            continue;
        }
        ctx.field += ".target";
        const std::size_t errorsBefore = ctx.errors.size();
        FieldCodec<Ref<GameObject>>::Read(entry["target"], call.target, ctx);
        if (ctx.errors.size() != errorsBefore) {
            call = {};
            continue;
        }
        ++kept;
    }
    ctx.field = outer;
    // Shrinking never moves the elements that were kept.
    event.persistent_.resize(kept);
}

}  // namespace engine
