#pragma once
// The message box (form 220): a title and a text from a MessageData; its content binds a close
// button to the form's own Close.
#include "engine/ui/Text.h"
#include "framework/runtime/UIFormLogic.h"

namespace Kilnvale {

class MessageForm : public framework::UIFormLogic {
public:
    engine::Ref<engine::Text> titleText;
    engine::Ref<engine::Text> contentText;

    void OnOpen(framework::UserData& userData) override;
    // For the close button: fades out, then closes.
    void OnCloseButtonClick() { Close(); }

    template <class B>
    static void Describe(B& t) {
        t.Field("titleText", &MessageForm::titleText).Field("contentText", &MessageForm::contentText);
        t.Method("OnCloseButtonClick", &MessageForm::OnCloseButtonClick);
    }
};

}  // namespace Kilnvale
