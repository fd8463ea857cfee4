#pragma once

class QString;
class QWidget;

namespace ui {

/// Raises what the platform's screen readers take as a text to say now, from `widget`: on
/// Windows a value change carrying the text, which Qt turns into a UI Automation notification
/// (NVDA and Narrator say it). Elsewhere nothing: AT-SPI has no such event, and the bridge only
/// warns of a value change on a widget without a value.
void raiseSpokenText(QWidget* widget, const QString& text);

} // namespace ui
