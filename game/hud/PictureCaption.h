#pragma once
// Words that go with a picture: when the Image (or RawImage) on this object shows pictures[i], its
// labels show keys[i] from the dictionary. The game swaps the pictures (a result banner, a grade
// plaque, a title); the words follow in the reader's language instead of being painted in.
#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Texture.h"
#include "engine/scene/Component.h"
#include "game/hud/LocalizedText.h"

namespace Kilnvale {

class PictureCaption : public engine::Component {
public:
    std::vector<std::shared_ptr<engine::Sprite>> sprites;    // matched against the Image's sprite
    std::vector<std::shared_ptr<engine::Texture>> textures;  // or the RawImage's texture
    std::vector<std::string> keys;                           // one per picture
    std::vector<engine::Ref<LocalizedText>> labels;          // a label and its shadow, say

    // The key of the picture shown now, or none when it is not one of ours.
    const std::string* CurrentKey() const;
    // Gives every label the current picture's key.
    void Refresh();

    template <class B>
    static void Describe(B& t) {
        t.Field("sprites", &PictureCaption::sprites).Field("textures", &PictureCaption::textures);
        t.Field("keys", &PictureCaption::keys).Field("labels", &PictureCaption::labels);
    }

protected:
    void OnEnable() override { Refresh(); }
    void Update() override { Refresh(); }
};

}  // namespace Kilnvale
