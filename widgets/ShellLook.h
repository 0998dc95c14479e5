#pragma once
// The frame of the shell's windows and the pictures on it (the shell's own pictures are in
// widgets/Pictures.h, included here).

#include "widgets/DialogFrame.h"
#include "widgets/PictureView.h"
#include "widgets/Pictures.h"

#include <QColor>
#include <QPixmap>
#include <QSize>
#include <QString>

class QWidget;
class QLabel;

namespace ShellLook {

// A fixed border and no window buttons, `size` units large, placed at every showing (on the
// screen or on its owner, DialogFrame::place); the caption begins with a blank.
void fixedWindow(QWidget *w, const QSize &size, const QString &caption,
                 DialogFrame::Place place = DialogFrame::Place::ScreenCentre);

// A decoration showing a generated picture at its size, named `name`.
PictureView *picture(QWidget *parent, const QString &name, const Picture &pm, int x, int y);
// A plain rectangle of one colour, named `name`, lying behind its siblings.
QWidget *rectangle(QWidget *parent, const QString &name, const QColor &c, int x, int y, int w, int h);

}  // namespace ShellLook
