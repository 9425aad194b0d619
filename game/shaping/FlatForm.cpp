/*
 * Records the form so that ClodTool can reach it through GetInstance.
 */
#include "game/shaping/FlatForm.h"

namespace Kilnvale {

void FlatForm::Awake() {
    BecomeInstance();
    HintForm::Awake();
}

}  // namespace Kilnvale
