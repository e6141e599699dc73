#pragma once
// The small window that stands on the screen while the California state list is downloaded at
// start-up: "Downloading CTCAC Properties ...". It has no commands; the download shows and closes it.

#include <QWidget>

class QLabel;

class frmCaPropsPrompt : public QWidget {
public:
    explicit frmCaPropsPrompt(QWidget* parent = nullptr);

    QLabel* lblLoading = nullptr;
};
