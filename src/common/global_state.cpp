/*
 * Upper-cases the code and looks it up in veltraneStateCodes(); an empty text is refused before
 * any lookup.
 */
#include "common/global_state.h"

#include "common/statecodes.h"
#include "errortrap/modZizeVedi.h"

bool gVerifyState(const QString& state) {
    return fsTrapped("Global", "Function gVerifyState", [&] {
        return !state.isEmpty() && veltraneStateCodes().contains(state.toUpper());
    });
}
