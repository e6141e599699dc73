#pragma once
// A look at a zip archive's central directory as it is stored. The zip library hands names on with
// a NUL byte turned into a blank, so a name that hid a NUL can only be seen in the raw bytes.

#include <QByteArray>

namespace zipfiles {

// True when some file name in the archive's central directory holds a NUL byte. An archive whose
// directory cannot be walked gives false: reading it fails later all the same.
bool anyNameHoldsNul(const QByteArray& archive);

}  // namespace zipfiles
