#pragma once

#include <QLineEdit>
#include <QPointer>

class QTextLayout;

namespace ui {

class TextBubble;

/// A line edit that never shows a cut text as if it were whole. While it has neither the focus
/// nor a selection, a text too long for it is drawn cut short before its exponent and marked
/// with an ellipsis, so that "1,98229166666667E-05" shows as "1,9822…E-05" and not as
/// "1,98229166666". Otherwise it shows, edits and scrolls the whole text as usual, and a bubble
/// just under it, drawn by the window over its other controls, holds the whole text while the
/// field shows only part of it. text(), copying and accessibility tools always have the whole
/// text: only the drawing differs.
class ElidingLineEdit : public QLineEdit
{
    Q_OBJECT

public:
    explicit ElidingLineEdit(const QString& text, QWidget* parent = nullptr);
    ~ElidingLineEdit() override;

    /// What the field draws while it has no focus: its text when it fits, else the longest
    /// start of the text before a trailing exponent that fits with "…" and that exponent.
    [[nodiscard]] QString unfocusedText() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    [[nodiscard]] bool showsWholeText() const;
    void updateBubble();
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
    // Made the first time the field needs it, a child of the field's window.
    QPointer<TextBubble> m_bubble;
};

} // namespace ui
