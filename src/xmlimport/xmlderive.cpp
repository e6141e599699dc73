#include "xmlimport/xmlderive.h"

bool m3_HUDDeriveData(db::Database& /*interim*/) { return true; }

bool m4_ProcessXMLto_RAZ(db::Database& /*interim*/) { return true; }
