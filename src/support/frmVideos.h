#pragma once
// The training-materials window ("User Guide Chapters"): the user guide's chapters, the complete
// guide and the PDF reader's download page, each behind a button; the maker's logo opens the
// training video.

#include <QDialog>
#include <map>

class QLabel;
class QPushButton;
class QToolButton;

class frmVideos : public QDialog {
public:
    explicit frmVideos(QWidget* parent = nullptr);

    void cmdPlay_Click(int index);
    void Image2_Click();
    void cmdClose_Click();

    QLabel* lblBanner = nullptr;
    QLabel* lblNote = nullptr;
    QPushButton* cmdClose = nullptr;
    std::map<int, QToolButton*> cmdPlay;
    std::map<int, QLabel*> lblPlay;
    QToolButton* Image2 = nullptr;

private:
    void buildControls();
    void Form_Load();
};
