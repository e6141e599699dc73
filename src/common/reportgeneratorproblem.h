#pragma once

// Tells the user that a printed report could not be made (title "Access Error"), with the advice
// to restart the program and then to call support.
void gTellReportGeneratorProblem();
