#pragma once

#include <QGroupBox>

namespace ui {

/// A frame with its caption set into the top line, drawn here rather than by the style: the
/// Fusion style draws group boxes from an image file, and loading it asks every image-format
/// plugin installed before the window can show.
class Frame : public QGroupBox
{
    Q_OBJECT

public:
    using QGroupBox::QGroupBox;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
