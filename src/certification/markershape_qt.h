#pragma once
// A shape control: a filled circle (the blinking markers) or a filled bar (the HUD bars), in one
// fill colour.

#include <QColor>
#include <QWidget>

class MarkerShape : public QWidget {
public:
    enum class Kind { Circle, Bar };

    MarkerShape(Kind kind, QWidget* parent = nullptr);

    void setFillColor(const QColor& colour);
    QColor fillColor() const { return fill_; }
    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Kind kind_;
    QColor fill_;
};
