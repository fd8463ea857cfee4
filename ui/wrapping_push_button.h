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

    /// The rectangle the caption is drawn in: the style's contents area, as tall as the bevel
    /// allows, so that two lines at 8 points fit the design's 33-pixel buttons whatever room the
    /// style keeps free above and below.
    [[nodiscard]] QRect captionArea() const;

protected:
    void paintEvent(QPaintEvent* event) override;
};

} // namespace ui
