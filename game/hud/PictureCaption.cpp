/*
 * Finds which listed picture the object shows now and passes the key at the same index to the
 * labels, on enable and again at each update.
 */
#include "game/hud/PictureCaption.h"

#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "game/hud/LocalizedText.h"

namespace Kilnvale {

namespace {
template <class T>
int IndexOf(const std::vector<std::shared_ptr<T>>& list, const std::shared_ptr<T>& item) {
    // An empty picture must not match an empty slot in the list.
    if (!item) return -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i] == item) return static_cast<int>(i);
    return -1;
}
}  // namespace

const std::string* PictureCaption::CurrentKey() const {
    int index = -1;
    if (const auto* image = GetComponent<engine::Image>()) index = IndexOf(sprites, image->sprite);
    if (index < 0)
        if (const auto* raw = GetComponent<engine::RawImage>()) index = IndexOf(textures, raw->texture);
    // The picture lists may be longer than keys: index 3 with three keys gives no key, and Refresh
    // then leaves the labels alone.
    if (index < 0 || static_cast<std::size_t>(index) >= keys.size()) return nullptr;
    return &keys[static_cast<std::size_t>(index)];
}

void PictureCaption::Refresh() {
    const std::string* key = CurrentKey();
    if (!key) return;
    for (const auto& ref : labels)
        if (LocalizedText* label = ref.Get(); label && label->key != *key) label->SetKey(*key);
}

}  // namespace Kilnvale
