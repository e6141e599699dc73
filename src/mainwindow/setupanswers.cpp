/*
 * Clears and reads the two globals in which the report-file set-up dialog leaves its answers.
 */
#include "mainwindow/setupanswers.h"

#include "common/globals.h"

void resetSetupAnswers() {
    gSetupCancelled = false;
    gSetupCompleted = false;
}

bool setupAccepted() { return gSetupCancelled; }

bool setupAbandonedNewFile() { return gSetupCompleted && gAddNewProperty; }
