#pragma once
// What the confirmation dialog (form 1) shows and does. Mode 1 has a confirm button only, mode 2
// confirm and cancel, mode 3 adds a third choice. Empty button texts fall back to the dictionary's
// "Dialog.*Button" texts. Each action gets the dialog's user data.
#include <functional>
#include <string>

#include "framework/runtime/UserData.h"

namespace Kilnvale {

struct DialogParams {
    using Action = std::function<void(framework::UserData&)>;

    int Mode = 1;
    std::string Title;
    std::string Message;
    std::string ConfirmText;
    std::string CancelText;
    std::string OtherText;
    Action OnClickConfirm;
    Action OnClickCancel;
    Action OnClickOther;
    framework::UserData UserData;
};

}  // namespace Kilnvale
