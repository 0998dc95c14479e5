#pragma once
// The help of the bills archive: the bills menu's, the bills window's and the payments
// summary's, which share their paragraphs.
#include <QString>
#include <QStringList>

namespace BolletteGuida {
QString menuTitle();                    // "Archivio ricevute bollette."
const QStringList &menuParagraphs();    // fourteen
QString windowTitle();                  // "Applicazione Registrazione ricevute bollette."
const QStringList &windowParagraphs();  // nine
QString summaryTitle();                 // "Applicazione Riepilogo versamenti."
const QStringList &summaryParagraphs(); // four
}  // namespace BolletteGuida
