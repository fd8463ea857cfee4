#pragma once

#include <QWidget>

namespace ui {

/// A ring drawn by the window over the control that has its focus, so that a keyboard user sees
/// where they are from the first paint on, whether or not a key has been pressed yet: the style
/// draws a faint focus frame, and on some controls only after a key moved the focus. Buttons
/// and fields get it along their own edges, an option around its caption. It takes no focus
/// and no mouse, and screen readers do not meet it.
class FocusRing : public QWidget
{
    Q_OBJECT

public:
    /// A ring that follows the focus of `window` from now on, starting on its focus widget.
    explicit FocusRing(QWidget* window);

    /// The rectangle the ring is drawn in around `control`, in the window's coordinates.
    static QRect ringAround(const QWidget* control);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    void follow();
};

} // namespace ui
