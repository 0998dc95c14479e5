#pragma once
// Bill archives written by the tests, photographs, and the gestures on the bills' windows.
#include "archives/bills/BollettaCard.h"
#include "platform/WindowRegistry.h"
#include "support/TestSupport.h"

#include <QColor>
#include <QImage>
#include <QListView>
#include <QPair>
#include <QTest>

namespace BillsFixture {

using Fields = QList<QPair<const char *, QString>>;

// A saved bill: the required fields filled, unpaid, due on 20/03/2026 with no notice; `fields`
// (by name) replace them or fill others.
inline Card bill(const Fields &fields = {})
{
    Card c(Bolletta::layout());
    const Fields base = {{"Conto", "1234567"},     {"Importo", "45,30"},     {"Intestatario", "Vela Energia"},
                         {"Causale", "Fornitura luce"}, {"Esecutore", "Maria Rossi"}, {"TipoBolletta", "Luce"},
                         {"DataSca", "20/03/2026"},  {"Preavviso", "0"},       {"Pagato", "No"}};
    for (const auto &f : base)
        c.setText(f.first, f.second);
    for (const auto &f : fields)
        c.setText(f.first, f.second);
    return c;
}

inline QByteArray archive(const QList<Card> &cards)
{
    QByteArray b;
    for (const Card &c : cards)
        b += c.bytes();
    return b;
}

inline void writeBills(const TestSupport::Fixture &fx, const QList<Card> &cards)
{
    fx.writeFile(QStringLiteral("Bollette.pro"), archive(cards));
}

// The card at `p` (0-based) of the archive written in the fixture's folder.
inline Card storedBill(const TestSupport::Fixture &fx, int p)
{
    Card c(Bolletta::layout());
    const QByteArray all = fx.readFile(QStringLiteral("Bollette.pro"));
    const int size = Bolletta::layout().size();
    if ((p + 1) * size <= all.size())
        c.setBytes(all.mid(p * size, size));
    return c;
}

inline int storedCount(const TestSupport::Fixture &fx)
{
    return int(fx.readFile(QStringLiteral("Bollette.pro")).size() / Bolletta::layout().size());
}

// A picture of one colour.
inline QImage picture(const QSize &size, const QColor &c)
{
    QImage img(size, QImage::Format_RGB32);
    img.fill(c);
    return img;
}

// JPEG is lossy: a plain colour comes back close to itself.
inline bool near(const QColor &a, const QColor &b, int tolerance = 10)
{
    return qAbs(a.red() - b.red()) <= tolerance && qAbs(a.green() - b.green()) <= tolerance &&
           qAbs(a.blue() - b.blue()) <= tolerance;
}

// Whether `img` is a picture of `size` whose middle is close to `c`.
inline bool looksLike(const QImage &img, const QSize &size, const QColor &c)
{
    return !img.isNull() && img.size() == size && near(img.pixelColor(size.width() / 2, size.height() / 2), c);
}

inline QStringList lines(QListView *v)
{
    QStringList r;
    for (int i = 0; v && i < v->model()->rowCount(); ++i)
        r.append(v->model()->index(i, 0).data().toString());
    return r;
}

// A double click on a line, in its middle, as the user does it.
inline void doubleClickRow(QListView *v, int row)
{
    v->scrollTo(v->model()->index(row, 0));
    const QRect r = v->visualRect(v->model()->index(row, 0));
    QTest::mouseDClick(v->viewport(), Qt::LeftButton, Qt::NoModifier, r.center());
}

}  // namespace BillsFixture
