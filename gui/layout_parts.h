#pragma once

// The pieces the windows' layouts are built from: named widgets placed in twips.
#include "twips.h"

#include <QString>

#include <vector>

class QGroupBox;
class QLabel;
class QWidget;

namespace kestrel {

// Under Fusion, wraps the application's style in one that builds the icon of a menu
// bar's overflow button only when the button needs it. Call before the first menu bar.
void UseDeferredIconStyle();

// Gives `widget` its object name and, where it has a caption of the string table, the
// caption's number.
template <typename W> W* Named(W* widget, const QString& name, int stringId = 0);

// "name(index)", as the controls of one kind are named.
QString Indexed(const char* name, int index);

QGroupBox* AddFrame(QWidget* parent, const QString& name, const QString& caption, int stringId,
                    const QRect& place);
// A borderless panel inside a frame.
QWidget* AddPanel(QWidget* parent, const char* name, const QRect& place);

// Adds a caption at a point given in twips, and to `labels`, to be fitted to its text.
QLabel* AddLabel(QWidget* parent, const char* name, const QString& caption, int stringId,
                 QPoint twips, const TwipScale& px, std::vector<QLabel*>& labels);

// Sizes a caption made by AddLabel to its text, as QLabel's own size hint would for a plain
// text on one line, without a frame, margin or indent: the hint measures the text at three
// widths, for a word wrap that a caption does not have.
void FitToText(QLabel* label);

// A child that ends past its parent (the edges of both rounded to pixels apart) is cut
// back to the parent's edge, so that its border shows.
void KeepInsideParent(QWidget* widget);

} // namespace kestrel

#include "localiser.h"

#include <QVariant>

namespace kestrel {

template <typename W> W* Named(W* widget, const QString& name, int stringId) {
    widget->setObjectName(name);
    if (stringId != 0)
        widget->setProperty(kStringIdProperty, stringId);
    return widget;
}

} // namespace kestrel
