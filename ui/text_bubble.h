#pragma once

#include <QWidget>

namespace ui {

/// A small box drawn by the window over its other controls, holding a field's whole text where
/// the field itself can show only part of it. It is a picture of the text for the eye: it takes
/// no focus, and screen readers read the field, which has the same text.
class TextBubble : public QWidget
{
    Q_OBJECT

public:
    explicit TextBubble(QWidget* window);

    /// Shows `text` in the field's font, just under the field whose rectangle, in the window's
    /// coordinates, is `field` (over it where there is no room below), its text starting at
    /// `textLeft` as the field's does where the window's edges allow. A text wider than the
    /// window goes on over as many lines as it needs.
    void showFor(const QRect& field, int textLeft, const QString& text, const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace ui
