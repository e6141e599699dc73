#pragma once
// The Updater's own check of a downloaded update, made before it copies anything: the description
// and the package must carry the maker's signature, and the unpacked files must be exactly the
// package's files, byte for byte.

#include <QString>

struct PackageVerdict {
    bool valid = false;
    QString fault;  // what failed, naming the file
};

PackageVerdict gCheckDownloadedPackage();
