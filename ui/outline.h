#pragma once

#include <QColor>
#include <QWidget>

namespace ui {

/// An unfilled rectangle drawn with a 2-pixel line lying inside the widget's rectangle, with
/// square or rounded corners. It takes no mouse input, so it never stands in the way of the
/// controls it surrounds.
class Outline : public QWidget
{
    Q_OBJECT

public:
    enum class Corners { Square, Rounded };

    explicit Outline(QWidget* parent);

    void setLook(Corners corners, const QColor& lineColor);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    Corners m_corners = Corners::Square;
    QColor m_lineColor = Qt::black;
};

} // namespace ui
