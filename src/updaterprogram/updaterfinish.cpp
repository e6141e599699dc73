/*
 * Ends an Updater run by recording whether it failed in the edition's settings file, pausing while
 * window events keep running, and then starting the edition's program. The pause polls in slices
 * of at most 20 ms, so the window keeps repainting.
 */
#include "updaterprogram/updaterfinish.h"

#include <QElapsedTimer>
#include <QThread>
#include <algorithm>

#include "common/settings.h"
#include "platform/ui.h"
#include "updaterprogram/updateredition.h"

void gPauseWithEvents(int milliseconds) {
    QElapsedTimer waited;
    waited.start();
    while (waited.elapsed() < milliseconds) {
        ui::doEvents();
        // Sleeps for the time still left, capped at 20 ms. For example, with 35 ms left it sleeps
        // 20 ms, then 15 ms.
        QThread::msleep(static_cast<unsigned long>(std::clamp<qint64>(milliseconds - waited.elapsed(), 0, 20)));
    }
}

void gFinishUpdaterRun(bool failed, int pauseBeforeRestart) noexcept {
    try {
        gWriteIni(QStringLiteral("Update"), QStringLiteral("Failed"),
                  failed ? QStringLiteral("True") : QStringLiteral("False"), gEditionSettingsFile());
        ui::BusyCursor busy;
        ui::doEvents();
        gPauseWithEvents(pauseBeforeRestart);
        gStartEditionProgram();
    } catch (...) {
        // The program is started in every case; nothing is left to tell.
    }
}
