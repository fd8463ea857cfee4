#pragma once

#include "design/look.h"

#include <QColor>
#include <QWidget>

namespace ui {

/// An unfilled rectangle drawn with the design's outline lying inside the widget's rectangle,
/// with square or rounded corners. It takes no mouse input, so it never stands in the way of the
/// controls it surrounds.
class Outline : public QWidget
{
    Q_OBJECT

public:
    explicit Outline(QWidget* parent);

    void setLook(design::Corners corners, const QColor& lineColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    design::Corners m_corners = design::Corners::Square;
    QColor m_lineColor = Qt::black;
};

} // namespace ui
