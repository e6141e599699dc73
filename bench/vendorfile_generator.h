#pragma once
// A generated vendor tenant-data file for the import benchmarks: one project of 250 buildings of 20
// units, each unit one move-in of a household of three with their races and ethnicities.

#include <QByteArray>

QByteArray generatedVendorFile();
