#pragma once

#include <QLineEdit>

class QTextLayout;

namespace ui {

/// A line edit that never shows a cut text as if it were whole. While it has neither the focus
/// nor a selection, a text too long for it is drawn cut short before its exponent and marked
/// with an ellipsis, so that "1,98229166666667E-05" shows as "1,9822…E-05" and not as
/// "1,98229166666"; otherwise it shows and scrolls the whole text as usual. text(), copying and
/// accessibility tools always have the whole text: only the drawing differs.
class ElidingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    using QLineEdit::QLineEdit;

    /// What the field draws while it has no focus: its text when it fits, else the longest
    /// start of the text before a trailing exponent that fits with "…" and that exponent.
    [[nodiscard]] QString unfocusedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    [[nodiscard]] QRect contentsArea() const;
    [[nodiscard]] QRect lineArea() const;
    [[nodiscard]] bool fits(const QString& text) const;
    [[nodiscard]] int cursorWidth() const;
    void layOut(QTextLayout& layout) const;

    // The last text shortened, for the width and font it was shortened for.
    struct Shortened
    {
        QString whole;
        int width = -1;
        QFont font;
        QString shown;
    };
    mutable Shortened m_shortened;
};

} // namespace ui
