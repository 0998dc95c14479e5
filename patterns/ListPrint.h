#pragma once
// Printing of a list window's lines through the list report: an A4 landscape page with the
// title, every line in a fixed-pitch font (12.822 units per line, in a band 10 units taller),
// and the footer with the date. A failure is reported to the user with a message.
#include <QString>
#include <QStringList>
class QWidget;

namespace ListPrint {
// `templatePath`: a list report of the same shape with a look or footer of its own; its footer
// may name the time of the print too ([TIME]).
void print(QWidget *parent, const QString &title, const QStringList &lines,
           const QString &templatePath = QStringLiteral(":/reports/riepilogo.json"));
}
