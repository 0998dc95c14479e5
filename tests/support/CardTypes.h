#pragma once
// Every card type of the program in one table, for the tests (and fuzz targets) that must hold
// for all of them: its layout, its file name (the yearly archives' for one year) and the list
// lines built from its cards. An archive that arrives later is one more row here. Header only,
// widget-free: the core's tests use it.

#include "archives/articles/ArticoloCard.h"
#include "archives/articles/ArticoloLine.h"
#include "archives/bills/BollettaCard.h"
#include "archives/bills/BollettaLine.h"
#include "archives/books/LibroCard.h"
#include "archives/books/LibroLine.h"
#include "archives/contacts/ContattoCard.h"
#include "archives/contacts/ContattoLine.h"
#include "archives/deadlines/ScadenzaCard.h"
#include "archives/deadlines/ScadenzaLine.h"
#include "archives/diplomas/DiplomaCard.h"
#include "archives/diplomas/DiplomaLine.h"
#include "archives/documents/DocumentoCard.h"
#include "archives/documents/DocumentoLine.h"
#include "archives/dvd/DVDCard.h"
#include "archives/dvd/DVDLine.h"
#include "archives/events/EventoCard.h"
#include "archives/events/EventoLine.h"
#include "archives/projects/ProgettoCard.h"
#include "archives/projects/ProgettoLine.h"
#include "core/CardLayout.h"
#include "core/ListLine.h"

#include <QList>
#include <QString>

namespace CardTypes {

struct Type {
    const char *name;            // the row's name in test tables: "contacts"
    const CardLayout *layout;
    QString file;                // "Contatti.pro", "2014.sca"
    QList<const ListLine *> lines;
};

inline const QList<Type> &all()
{
    static const QList<Type> types = {
        {"contacts", &Contatto::layout(), QString::fromLatin1(Contatto::fileName()),
         {&Contatto::searchLine(), &Contatto::callBackLine()}},
        {"books", &Libro::layout(), QString::fromLatin1(Libro::fileName()), {&Libro::searchLine()}},
        {"deadlines", &Scadenza::layout(), Scadenza::fileName(QStringLiteral("2014")), {&Scadenza::entryLine()}},
        {"events", &Evento::layout(), QString::fromLatin1(Evento::fileName()), {&Evento::eventLine()}},
        {"projects", &Progetto::layout(), Progetto::fileName(QStringLiteral("2014")), {&Progetto::line()}},
        {"articles", &Articolo::layout(), Articolo::fileName(QStringLiteral("2014")), {&Articolo::line()}},
        {"dvd", &DVD::layout(), QString::fromLatin1(DVD::fileName()), {&DVD::searchLine()}},
        {"diplomas", &Diploma::layout(), QString::fromLatin1(Diploma::fileName()), {&Diploma::listLine()}},
        {"bills", &Bolletta::layout(), QString::fromLatin1(Bolletta::fileName()), {&Bolletta::line()}},
        {"documents", &Documento::layout(), QString::fromLatin1(Documento::fileName()), {&Documento::listLine()}},
    };
    return types;
}

inline const Type *byName(const QString &name)
{
    for (const Type &t : all())
        if (QLatin1String(t.name) == name)
            return &t;
    return nullptr;
}

}  // namespace CardTypes
