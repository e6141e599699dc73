/*
 * Fills a request with the program folder's files and runs one XMLProcessor per call.
 */
#include "xmlimport/xmlprocess.h"

#include "xmlimport/interimschema.h"
#include "xmlimport/stagingschema.h"
#include "xmlimport/xmlprocessor.h"

XMLProcessRequest defaultProcessRequest() {
    XMLProcessRequest request;
    request.staging = xmlstaging::defaultStagingFile();
    request.interimTemplate = xmlinterim::defaultTemplateFile();
    request.interim = xmlinterim::defaultInterimFile();
    return request;
}

bool m1_ProcessXML(const XMLProcessRequest& request, XMLImportSession& session, XMLLoadPrompts& prompts,
                   const XMLProcessProgress& progress) {
    // A fresh processor for each call; run()'s result is returned as is.
    return XMLProcessor(request, session, prompts, progress).run();
}
