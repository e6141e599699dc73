#pragma once
// What a maintenance job (a report-file upgrade, the whole-file HUD check) shows while it runs in
// the maintenance dialog. The dialog implements it; the jobs are modules that never see a window.

#include <QString>
#include <QtGlobal>

class MaintenanceView {
public:
    virtual ~MaintenanceView() = default;

    // The heading of the running job.
    virtual void setTask(const QString& caption) = 0;
    // Makes the progress bar visible.
    virtual void showProgressBar() = 0;
    // One more unit of work is done: the bar grows by a square and the count reads "<done> of
    // <total> Events Processed...".
    virtual void advance(qint64 done, qint64 total) = 0;
    // One more unit has had its certification history derived: the bar grows by a square and the
    // count reads "<done> of <total> Historical Events Processed...".
    virtual void advanceHistory(qint64 done, qint64 total) { advance(done, total); }
    // A mark in the bar that counts nothing: a unit or building of a walk whose certifications are
    // counted by advance.
    virtual void addMark() {}
    // The backup archive skipped `file` for `reason` (the zip reason codes 0 to 7).
    virtual void fileSkipped(const QString& file, int reason) = 0;
    // Lets pending window events run, so the dialog repaints during a long job.
    virtual void letEventsRun() = 0;
};
