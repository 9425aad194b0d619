#include "engine/ui/PointerEventDispatcher.h"

#include <algorithm>
#include <vector>

#include "engine/ui/PointerEventHandlers.h"

namespace engine {

namespace {

template <class H>
bool Handles(const GameObject& object) {
    for (auto& c : object.Components())
        if (dynamic_cast<H*>(c.get()) && c->isActiveAndEnabled()) return true;
    return false;
}

// The nearest object from `from` up through its parents that handles H.
template <class H>
GameObject* FindHandler(GameObject* from) {
    for (GameObject* o = from; o; o = o->parent())
        if (Handles<H>(*o)) return o;
    return nullptr;
}

// Calls every enabled H on `target`. Handlers may add, disable or destroy components as they run.
template <class H>
void Execute(GameObject* target, void (H::*handler)(PointerEventData&), PointerEventData& data) {
    if (!target) return;
    std::vector<Ref<Component>> receivers;
    for (auto& c : target->Components())
        if (dynamic_cast<H*>(c.get())) receivers.emplace_back(c.get());
    for (auto& ref : receivers)
        if (Component* c = ref.Get(); c && c->isActiveAndEnabled()) (dynamic_cast<H*>(c)->*handler)(data);
}

}  // namespace

void PointerEventDispatcher::Process(const PointerFrame& frame, GameObject* hit) {
    data_.delta = hasLastPosition_ ? frame.position - lastPosition_ : Vec2(0.0f);
    data_.position = frame.position;
    lastPosition_ = frame.position;
    hasLastPosition_ = true;
    // Handlers may destroy what the pointer is over; read it through a handle after each step.
    const Ref<GameObject> target(hit);
    if (frame.present) UpdateHover(target.Get());

    if (frame.down) {
        if (pressing_) Release(target.Get());  // a release we never saw
        Press(target.Get());
    } else if (frame.up) {
        if (pressing_) Release(target.Get());
    } else if (frame.held && pressing_) {
        Drag();
    }
}

void PointerEventDispatcher::UpdateHover(GameObject* hit) {
    data_.pointerEnter = hit;
    std::vector<Ref<GameObject>> now;
    for (GameObject* o = hit; o; o = o->parent()) now.emplace_back(o);
    auto contains = [](const std::vector<Ref<GameObject>>& chain, const Ref<GameObject>& o) {
        return std::find(chain.begin(), chain.end(), o) != chain.end();
    };
    // Exit what the pointer left, then enter what it reached; shared parents hear nothing.
    auto left = std::move(hovered_);
    for (auto& o : left)
        if (o && !contains(now, o)) Execute(o.Get(), &IPointerExitHandler::OnPointerExit, data_);
    for (auto& o : now)
        if (o && !contains(left, o)) Execute(o.Get(), &IPointerEnterHandler::OnPointerEnter, data_);
    hovered_ = std::move(now);
}

void PointerEventDispatcher::Press(GameObject* hit) {
    pressing_ = true;
    data_.pressPosition = data_.position;
    data_.delta = Vec2(0.0f);
    data_.rawPointerPress = hit;
    data_.eligibleForClick = true;
    data_.dragging = false;
    data_.pointerDrag = FindHandler<IDragHandler>(hit);
    GameObject* pressed = FindHandler<IPointerDownHandler>(hit);
    // Down handlers run with pointerPress already set, so they can compare against themselves.
    data_.pointerPress = pressed ? pressed : FindHandler<IPointerClickHandler>(hit);
    Execute(pressed, &IPointerDownHandler::OnPointerDown, data_);
}

void PointerEventDispatcher::Drag() {
    if (!data_.dragging && data_.pointerDrag && glm::length(data_.position - data_.pressPosition) >= dragThreshold) {
        Execute(data_.pointerDrag.Get(), &IBeginDragHandler::OnBeginDrag, data_);
        data_.dragging = true;
        // A drag taken by someone else (a scrolling panel under a button) ends the press: the
        // button is released and will not click.
        if (data_.pointerPress && data_.pointerPress != data_.pointerDrag) {
            Execute(data_.pointerPress.Get(), &IPointerUpHandler::OnPointerUp, data_);
            data_.eligibleForClick = false;
            data_.pointerPress.Reset();
        }
    }
    if (data_.dragging && data_.delta != Vec2(0.0f)) Execute(data_.pointerDrag.Get(), &IDragHandler::OnDrag, data_);
}

void PointerEventDispatcher::Release(GameObject* hit) {
    pressing_ = false;
    const Ref<GameObject> target(hit);
    const Ref<GameObject> pressed = data_.pointerPress;
    Execute(pressed.Get(), &IPointerUpHandler::OnPointerUp, data_);
    if (pressed && data_.eligibleForClick && FindHandler<IPointerClickHandler>(target.Get()) == pressed.Get())
        Execute(pressed.Get(), &IPointerClickHandler::OnPointerClick, data_);
    if (data_.dragging) Execute(data_.pointerDrag.Get(), &IEndDragHandler::OnEndDrag, data_);
    data_.pointerPress.Reset();
    data_.rawPointerPress.Reset();
    data_.pointerDrag.Reset();
    data_.dragging = false;
    data_.eligibleForClick = false;
}

}  // namespace engine
