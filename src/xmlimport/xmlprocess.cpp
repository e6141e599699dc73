#include "xmlimport/xmlprocess.h"

#include "xmlimport/xmlsession.h"

void m1_ProcessXML(XMLImportSession& session) { session.XMLProcessed = false; }
