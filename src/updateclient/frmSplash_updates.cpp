// The update check of the start-up window.
#include "updateclient/frmSplash.h"

void frmSplash::mGetUpdates() { chooseNoticeOrHandOver(); }
