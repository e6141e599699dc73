#pragma once
// What the window system tells about the screen, the input devices and the printer, for the
// system-information report.

#include "errortrap/modZizeVedi_sysreport.h"

namespace modZizeVedi {

DisplayFacts currentDisplayFacts();

}  // namespace modZizeVedi
