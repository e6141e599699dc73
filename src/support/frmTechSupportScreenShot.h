#pragma once
// The window with a screen shot of the technical-support request form (TechSupportScreenShot.bmp
// of the program folder), shown modeless beside the start-up notice that announces the form. The
// picture is drawn at its own size from the top left and cut off at the box's edges.

#include <QDialog>

class QLabel;
class QPushButton;

class frmTechSupportScreenShot : public QDialog {
public:
    explicit frmTechSupportScreenShot(QWidget* parent = nullptr);

    void Command1_Click();

    QLabel* Picture1 = nullptr;
    QPushButton* Command1 = nullptr;

private:
    void buildControls();
    void Form_Load();
};
