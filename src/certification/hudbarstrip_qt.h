#pragma once
// The HUD bars in one row above a tab widget, each over its own tab: every tab's bar shows
// whichever tab is open, so the user sees which tab still lacks data without opening it.

#include <QWidget>
#include <vector>

class MarkerShape;
class QTabWidget;

class HudBarStrip : public QWidget {
public:
    HudBarStrip(QTabWidget* tabs, QWidget* parent);

    // The next tab's bar, in the tabs' order; the strip becomes its parent.
    void addBar(MarkerShape* bar);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void placeBars();

    QTabWidget* tabs_;
    std::vector<MarkerShape*> bars_;
};
