/*
 * Records the form as the current instance, then runs HintForm's own Awake.
 */
#include "game/shaping/DeformForm.h"

namespace Kilnvale {

void DeformForm::Awake() {
    BecomeInstance();
    HintForm::Awake();
}

}  // namespace Kilnvale
