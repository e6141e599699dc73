#pragma once

#include <QString>

// The folder path with one trailing separator ('/') added when it has none; "" stays "".
// A file in a folder is addressed as gChkBackSlash(folder) + name.
QString gChkBackSlash(const QString& path);
