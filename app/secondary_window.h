#pragma once

#include <QString>

namespace qv::app {

// What the help and licence windows share: hidden at start, a close box that hides, and a
// "Close" button that hides whichever of them it lies on.
void defineSecondaryWindow(const QString& name, const QString& title, int height);
void defineCloseButton(const QString& name, int row);
// A plain line of text; the parent name is a formality, the open definition decides.
void defineLine(const QString& name, const QString& parent, int col, int row, int width,
                const QString& text);

} // namespace qv::app
