#pragma once

#include <QString>
#include <optional>

// Whether the project ID is a designated HUD project of the RAZ state property list
// (RAZProps.dat in the program folder, column CTCACNumber). Nothing when the list is not there or
// cannot be read: then nothing can be checked.
std::optional<bool> isDesignatedHUDProject(const QString& projectID);
