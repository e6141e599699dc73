/*
 * Grows the load's progress-bar text by one character per tick, with a face as the 38th, and
 * restarts at one block after 39.
 */
#include "xmlimport/progressbar.h"

namespace progressbar {

namespace {
constexpr int kLength = 39;
constexpr int kBeforeFace = 37;
constexpr int kFullBlocks = 35;
}  // namespace

QString tick(const QString& bar) {
    const QString start = bar.size() == kLength ? QString() : bar;
    return start + (start.size() == kBeforeFace ? kFace : kBlock);
}

QString full(const QString& bar) { return bar + QString(kFullBlocks, kBlock); }

}  // namespace progressbar
