#include "xmlimport/xmlcomplete.h"

#include "xmlimport/xmlsession.h"

void m6_CompleteImport(XMLImportSession& session) { session.ImportCompleted = true; }
