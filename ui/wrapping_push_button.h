#pragma once

#include <QPushButton>

namespace ui {

/// A push button whose caption wraps at word boundaries when it does not fit on one line, as
/// the design's two-line-high buttons expect. The caption stays the button's text, so
/// accessibility tools read it as usual.
class WrappingPushButton : public QPushButton
{
    Q_OBJECT

public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
