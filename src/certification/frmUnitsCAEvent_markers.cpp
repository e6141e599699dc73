// The five circle markers: still and light red while nothing is open for entry, light green and
// blinking while a certification is.
#include <QGridLayout>
#include <QGroupBox>
#include <QTimer>

#include "certification/frmUnitsCAEvent.h"
#include "certification/markershape_qt.h"

namespace {

QColor colour(std::uint32_t rgb) { return QColor::fromRgba(rgb); }

}  // namespace

void frmUnitsCAEvent::startBlinking() {
    for (MarkerShape* marker : {shpCircle, shpCircle_2[0], shpCircle_2[1], shpCircle_2[2], shpCircle_2[4]}) {
        marker->setFillColor(colour(tic::kEntryGreen));
    }
    Timer1->start();
}

void frmUnitsCAEvent::stopBlinking() {
    Timer1->stop();
    for (MarkerShape* marker : {shpCircle, shpCircle_2[0], shpCircle_2[1], shpCircle_2[2], shpCircle_2[4]}) {
        marker->setFillColor(colour(tic::kMarkerRed));
        marker->setVisible(true);
    }
}

// Every marker follows the leading one, so one out of step is back in step at the next tick.
void frmUnitsCAEvent::Timer1_Timer() {
    if (shpCircle->fillColor() != colour(tic::kEntryGreen)) {
        return;
    }
    const bool show = shpCircle->isHidden();
    for (MarkerShape* marker : {shpCircle, shpCircle_2[0], shpCircle_2[1], shpCircle_2[2], shpCircle_2[4]}) {
        marker->setVisible(show);
    }
}

// Beside the type box while the unit has no certification, beside the effective date otherwise.
void frmUnitsCAEvent::placeLeadingMarker(tic::MarkerPlace place) {
    auto* grid = static_cast<QGridLayout*>(fraEvent->layout());
    grid->removeWidget(shpCircle);
    grid->addWidget(shpCircle, place == tic::MarkerPlace::BesideDate ? 1 : 0, 2, Qt::AlignLeft | Qt::AlignVCenter);
}
