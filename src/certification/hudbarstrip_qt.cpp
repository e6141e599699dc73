/*
 * Keeps one bar above each tab of a tab widget, matched to the tabs by index. The bars are placed
 * again whenever the tab widget or its tab bar resizes, moves, shows or lays out again, and when
 * the strip itself resizes or shows.
 */
#include "certification/hudbarstrip_qt.h"

#include <QEvent>
#include <QTabBar>
#include <QTabWidget>
#include <algorithm>

#include "certification/markershape_qt.h"

namespace {

constexpr int kBarHeight = 8;
constexpr int kInset = 6;  // the bar stays clear of the tab's rounded corners

}  // namespace

HudBarStrip::HudBarStrip(QTabWidget* tabs, QWidget* parent) : QWidget(parent), tabs_(tabs) {
    // One spare pixel above and below the bar; placeBars puts each bar at y = 1.
    setFixedHeight(kBarHeight + 2);
    tabs_->installEventFilter(this);
    // The tab bar is watched as well, since its tabs can shift without the tab widget changing
    // size.
    tabs_->tabBar()->installEventFilter(this);
}

void HudBarStrip::addBar(MarkerShape* bar) {
    bar->setParent(this);
    bars_.push_back(bar);
    placeBars();
}

bool HudBarStrip::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::Resize:
        case QEvent::Move:
        case QEvent::Show:
        case QEvent::LayoutRequest:
            placeBars();
            break;
        default:
            break;
    }
    // Events are only observed, never consumed; the watched widgets still receive them.
    return QWidget::eventFilter(watched, event);
}

void HudBarStrip::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    placeBars();
}

void HudBarStrip::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    placeBars();
}

void HudBarStrip::placeBars() {
    const QTabBar* tabBar = tabs_->tabBar();
    // Tab rectangles are in tab-bar coordinates. The difference of the two global origins converts
    // them to the strip's coordinates, even where the widgets do not share a parent.
    const int offset = tabBar->mapToGlobal(QPoint(0, 0)).x() - mapToGlobal(QPoint(0, 0)).x();
    // Bars beyond the tab count are left where they are, and tabs beyond the bars get none.
    for (std::size_t i = 0; i < bars_.size() && static_cast<int>(i) < tabBar->count(); ++i) {
        const QRect tab = tabBar->tabRect(static_cast<int>(i));
        // A tab 100 pixels wide gets an 88-pixel bar. Width never drops below kInset, so a
        // 10-pixel tab still gets a 6-pixel bar.
        bars_[i]->setFixedSize(std::max(tab.width() - 2 * kInset, kInset), kBarHeight);
        bars_[i]->move(offset + tab.x() + kInset, 1);
    }
}
